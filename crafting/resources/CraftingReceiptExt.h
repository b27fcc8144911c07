#pragma once

#include <cstdint>
#include <vector>

#include "crafting/resources/CraftingReceipt.h"

namespace campfire {

// Look-ups on a recipe list.
class CraftingReceiptExt {
public:
    // The first recipe with that id, or null.
    static const CraftingReceipt* exGetReceipt(const std::vector<CraftingReceipt>& list, std::int32_t id) {
        for (const auto& r : list)
            if (r.ID() == id) return &r;
        return nullptr;
    }
};

}  // namespace campfire
