#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where a currency event came from; the member's name is the text the event carries.
CAMPFIRE_ENUM(eSpendSpeedUpTokensPlacement, std::int32_t,
    pickaxe_upgrade = 0,
    lost_temple_upgrade = 1,
    observatory_upgrade = 2,
    item_craft_refinery = 3,
    item_craft_workshop = 4);

}  // namespace campfire
