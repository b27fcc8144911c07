#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The currencies.
CAMPFIRE_ENUM(eStorageItem, std::int32_t,
    Undefined = 0,
    Soft = 1,          // coins
    Hard = 2,          // gems
    Pickaxe = 3,       // picks
    AdTicket = 4,
    SpeedUpToken = 5);

}  // namespace campfire
