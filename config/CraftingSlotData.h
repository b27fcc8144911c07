#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One production slot of a crafting facility: open from the start, or its price in coins.
struct CraftingSlotData {
    std::int32_t ID = 0;
    bool Unlocked = false;
    double UnlockPrice = 0.0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ID", ID);
        r.Read("Unlocked", Unlocked);
        r.Read("UnlockPrice", UnlockPrice);
    }
};

}  // namespace campfire
