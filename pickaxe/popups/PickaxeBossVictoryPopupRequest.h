#pragma once

#include "base/enums/eLootBoxSubtype.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The boss fell: the box its gear earns and the coins drawn for it.
class PickaxeBossVictoryPopupRequest : public AWindowRequest {
public:
    eLootBoxSubtype LootboxSubtype = eLootBoxSubtype::CommonBox;
    double SoftReward = 0.0;
};

}  // namespace campfire
