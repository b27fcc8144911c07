#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The shop tab an offer belongs to.
CAMPFIRE_ENUM(eShopCategory, std::int32_t,
    SpecialOffers = 0,
    GearUp = 1,
    Calendar = 2,
    Consumables = 3,
    LootBoxes = 4);

}  // namespace campfire
