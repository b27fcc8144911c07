#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What the expedition is doing: nothing, a loot run or a boss fight.
CAMPFIRE_ENUM(ePickaxeMode, std::int32_t,
    Idle = 0,
    LootCollect = 1,
    BossFight = 2);

}  // namespace campfire
