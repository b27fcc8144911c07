#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The fixed buildings of a map.
CAMPFIRE_ENUM(eFacilityType, std::int32_t,
    Undefined = 0,
    CampFire = 1,
    CampfireZone = 2,
    Storage = 3,
    CraftingStation = 4,
    StorageZone = 5,
    Refinery = 6,
    Workshop = 7);

}  // namespace campfire
