#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// How rare a piece of expedition gear is; the catalogue has items of the first three only.
CAMPFIRE_ENUM(ePickaxeRarity, std::int32_t,
    Undefined = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Ancient = 6,
    Immortal = 7,
    Transcendent = 8,
    Astral = 9,
    Divine = 10);

}  // namespace campfire
