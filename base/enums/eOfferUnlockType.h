#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What opens a shop offer: nothing, or the campfire level of the expedition or of the calendar.
CAMPFIRE_ENUM(eOfferUnlockType, std::int32_t,
    Default = 0,
    Pickaxe = 1,
    Calendar = 2);

}  // namespace campfire
