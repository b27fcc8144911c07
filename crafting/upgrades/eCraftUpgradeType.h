#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Kinds of craft upgrade the island's economy reacts to; the upgrade tree adds its own kinds.
CAMPFIRE_ENUM(eCraftUpgradeType, std::int32_t,
    Campfire = 0,
    ResourceDepositCooldownBoost = 15,
    ResourceDepositCapacityBoost = 16,
    RefinedItemsValueBoost = 17,
    CompoundItemsValueBoost = 18);

}  // namespace campfire
