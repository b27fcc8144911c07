#pragma once

#include <cstdint>

#include "crafting/eCraftingType.h"

namespace campfire {

// A locked recipe to buy.
struct CraftReceiptPurchaseData {
    eCraftingType ReceiptFor = eCraftingType::Refined;
    std::int32_t ReceiptD = 0;
};

}  // namespace campfire
