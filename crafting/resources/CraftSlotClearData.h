#pragma once

#include <cstdint>

#include "crafting/eCraftingType.h"

namespace campfire {

// A slot to empty.
struct CraftSlotClearData {
    eCraftingType SlotFor = eCraftingType::Refined;
    std::int32_t SlotID = 0;
};

}  // namespace campfire
