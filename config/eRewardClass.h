#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a lucky-wheel slot gives.
CAMPFIRE_ENUM(eRewardClass, std::int32_t,
    Undefined = 0,
    Currency = 1,
    Lootbox = 2);

}  // namespace campfire
