#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where the expedition's bosses stand; Undefined past the last one.
CAMPFIRE_ENUM(ePickaxeLocations, std::int32_t,
    Undefined = 0,
    JungleLost = 1,
    MineCave = 2,
    Volcano = 3,
    TropicJungle = 4,
    DessertRocks = 5);

}  // namespace campfire
