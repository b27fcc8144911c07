#pragma once

#include "units/core/UnitInfo.h"

namespace campfire {

// An enemy answers with the base's values: locked, not alive, nothing assigned.
class UnitInfoEnemy : public UnitInfo {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire
