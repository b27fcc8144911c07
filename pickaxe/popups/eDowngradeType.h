#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Why the loot popup holds the player back once before a choice that looks like a mistake.
CAMPFIRE_ENUM(eDowngradeType, std::int32_t,
    YourItemBetter = 0,
    LootedItemBetter = 1,
    YouDontHaveItem = 2);

}  // namespace campfire
