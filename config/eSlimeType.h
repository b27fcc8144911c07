#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The kinds of slime of a wave; a slime unit's unique id is its kind.
CAMPFIRE_ENUM(eSlimeType, std::int32_t,
    Regular = 0,
    Big = 1,
    Angel = 2,
    Ninja = 3);

}  // namespace campfire
