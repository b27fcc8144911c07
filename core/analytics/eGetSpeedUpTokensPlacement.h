#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where a currency event came from; the member's name is the text the event carries.
CAMPFIRE_ENUM(eGetSpeedUpTokensPlacement, std::int32_t,
    shop_offer = 0,
    lucky_wheel = 1,
    mission = 2);

}  // namespace campfire
