#pragma once

#include <cstdint>

#include "crafting/upgrades/eCraftUpgradeType.h"

namespace campfire {

// One upgrade of the craft-upgrade tree as it is activated: its kind, level and effect value.
class CraftUpgrade {
public:
    std::int32_t Id = 0;
    eCraftUpgradeType Type = eCraftUpgradeType::Campfire;
    std::int32_t Level = 0;
    float Parameter = 1.f;
    bool OneTime = false;
};

}  // namespace campfire
