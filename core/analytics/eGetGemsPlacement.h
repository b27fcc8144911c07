#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where a currency event came from; the member's name is the text the event carries.
CAMPFIRE_ENUM(eGetGemsPlacement, std::int32_t,
    mission = 0,
    giveaway = 1,
    shop_offer = 2,
    vip = 3,
    reward_carousel = 4,
    lucky_wheel = 5);

}  // namespace campfire
