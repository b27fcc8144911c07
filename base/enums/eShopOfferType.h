#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a shop offer is.
CAMPFIRE_ENUM(eShopOfferType, std::int32_t,
    Consumable = 0,
    Free = 1,
    OfflineEarnings = 2,
    SpecialOffer = 3,
    Daily = 4,
    LootBox = 5,
    Gems = 6,
    AdsTickets = 7,
    Pickaxes = 8,
    SpeedUpTokens = 9);

}  // namespace campfire
