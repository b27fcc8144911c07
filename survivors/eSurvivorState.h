/*
 * Fixes the number behind each unlock state, independent of declaration order.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eSurvivorState, std::int32_t,
    Locked = 0,
    Unlocked = 1);

}  // namespace campfire
