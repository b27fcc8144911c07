#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Size class of an enemy or soul unit.
CAMPFIRE_ENUM(eEnemyType, std::int32_t,
    Undefined = 0,
    Small = 1,
    Big = 2);

}  // namespace campfire
