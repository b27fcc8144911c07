/*
 * Names the three phases that the offer's model switches between.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eVipBonusState, std::int32_t,
    Locked = 0,
    Available = 1,
    Cooldown = 2);

}  // namespace campfire
