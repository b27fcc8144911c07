#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a shop offer grants.
CAMPFIRE_ENUM(eOfferRewardType, std::int32_t,
    Currency = 0,
    LootBox = 1,
    OfflineEarnings = 2,
    PickaxeItem = 3,
    SoftFormula = 4);

}  // namespace campfire
