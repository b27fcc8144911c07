#pragma once

#include <cstdint>

#include "crafting/eCraftingType.h"

namespace campfire {

// A locked slot to buy.
struct CraftSlotPurchaseData {
    eCraftingType SlotFor = eCraftingType::Refined;
    std::int32_t SlotID = 0;
};

}  // namespace campfire
