#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// How the player takes an offer; a Direct one has no price.
CAMPFIRE_ENUM(eOfferPurchaseType, std::int32_t,
    Free = 0,
    Advertising = 1,
    GameCurrency = 2,
    Direct = 3);

}  // namespace campfire
