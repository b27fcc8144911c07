#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The kinds of loot box of the gear gacha.
CAMPFIRE_ENUM(eLootBoxType, std::int32_t,
    Pickaxe = 0,
    PickaxeRV = 1,
    Daily = 2,
    BagPack = 3,
    Suitcase = 4,
    SafeBox = 5,
    MightyTreasure = 6);

}  // namespace campfire
