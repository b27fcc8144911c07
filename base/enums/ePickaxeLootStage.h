#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The steps of one loot run: mining, the reward, done.
CAMPFIRE_ENUM(ePickaxeLootStage, std::int32_t,
    Undefined = 0,
    Collect = 1,
    Reward = 2,
    Completed = 3);

}  // namespace campfire
