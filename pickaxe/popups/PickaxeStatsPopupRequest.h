#pragma once

#include <map>

#include "base/enums/eUnitStats.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The combat stats of the hero or of the current boss.
class PickaxeStatsPopupRequest : public AWindowRequest {
public:
    bool IsPlayer = false;
    std::map<eUnitStats, float> Stats;
};

}  // namespace campfire
