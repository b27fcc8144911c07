#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The emotes a unit can show over its head.
CAMPFIRE_ENUM(eEmojyType, std::int32_t,
    Happy = 0,
    Angry = 1,
    Sick = 2,
    Sleep = 3,
    Healing = 4,
    Cry = 5,
    Stun = 6,
    HealBurst = 7,
    JumpSmoke = 8,
    HealingBoost = 9);

}  // namespace campfire
