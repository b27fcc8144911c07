#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a defeated map enemy pays.
CAMPFIRE_ENUM(eIdleEnemyRewardType, std::int32_t,
    Currency = 0,
    Resource = 1);

}  // namespace campfire
