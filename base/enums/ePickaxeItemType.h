#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The equipment slot a piece of expedition gear is worn in.
CAMPFIRE_ENUM(ePickaxeItemType, std::int32_t,
    Undefined = 0,
    Shirt = 1,
    Pants = 2,
    MeleeWeapon = 3,
    RangedWeapon = 4,
    FaceAccessories = 5,
    Hat = 6,
    Jewelry = 7,
    Random = 8);

}  // namespace campfire
