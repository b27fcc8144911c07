#pragma once

#include <cstdint>

#include "ui/enums/EnumInfo.h"

namespace campfire {

// The special effects an attack may trigger; each has a chance stat and (but Regen) a
// resistance stat.
CAMPFIRE_ENUM(eSpecialEffect, std::int32_t,
    Undefined = 0,
    Dodge = 1,
    Critical = 2,
    Stun = 3,
    Combo = 4,
    Steal = 5,
    Posion = 6,
    Regen = 7);

}  // namespace campfire
