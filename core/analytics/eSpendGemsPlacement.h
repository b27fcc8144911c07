#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where a currency event came from; the member's name is the text the event carries.
CAMPFIRE_ENUM(eSpendGemsPlacement, std::int32_t,
    pickaxe_upgrade = 0,
    shop = 1);

}  // namespace campfire
