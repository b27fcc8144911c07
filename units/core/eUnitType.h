#pragma once

#include <cstdint>

#include "ui/enums/EnumInfo.h"

namespace campfire {

// What a unit is. The values are spaced so that the type plus a configuration id is an id
// unique across kinds (an enemy of configuration 2 is 5002).
CAMPFIRE_ENUM(eUnitType, std::int32_t,
    Undefined = 0,
    Survivor = 1,
    SurvivorPickaxe = 10,
    Enemy = 5000,
    Resource = 10000,
    SurvivorSoul = 25000,
    Slime = 35000);

}  // namespace campfire
