#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Raw resources (Wood..Herb) and what is refined or crafted from them.
CAMPFIRE_ENUM(eResourceItem, std::int32_t,
    Undefined = 0,
    Wood = 1,
    Stone = 2,
    IronOre = 3,
    Food = 4,
    Herb = 5,
    WoodPlank = 6,
    Cement = 7,
    Gear = 8,
    Fat = 9,
    Chemical = 10,
    Paper = 11,
    Anvil = 12,
    Nails = 13,
    Leather = 14,
    Jute = 15,
    Torch = 16,
    Book = 17,
    Soap = 18,
    TNT = 19,
    GearLubricant = 20,
    StoneGear = 21,
    Spear = 22,
    StoneHammer = 23,
    StorageBox = 24,
    IronHammer = 25);

}  // namespace campfire
