#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What opens a shop offer that is not there from the start.
CAMPFIRE_ENUM(eShopOfferUnlock, std::int32_t,
    None = 0,
    Pickaxe = 1,
    Calendar = 2);

}  // namespace campfire
