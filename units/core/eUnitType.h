#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a registered unit is; the units model answers lists by it.
CAMPFIRE_ENUM(eUnitType, std::int32_t,
    Undefined = 0,
    Survivor = 1,
    Enemy = 2,
    Slime = 3,
    Soul = 4);

}  // namespace campfire
