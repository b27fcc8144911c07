#pragma once

#include <cstdint>

#include "crafting/eCraftingType.h"

namespace campfire {

// A recipe to put into a slot.
struct CraftSlotSetData {
    eCraftingType SlotFor = eCraftingType::Refined;
    std::int32_t SlotID = 0;
    std::int32_t ReceiptID = -1;
};

}  // namespace campfire
