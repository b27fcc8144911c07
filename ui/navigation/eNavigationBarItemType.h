#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The tabs of the navigation bar.
CAMPFIRE_ENUM(eNavigationBarItemType, std::int32_t,
    Storage = 0,
    Refinery = 1,
    CraftUpgrades = 2,
    Assigment = 3,
    Pickaxe = 4,
    Equipment = 5,
    Shop = 6);

}  // namespace campfire
