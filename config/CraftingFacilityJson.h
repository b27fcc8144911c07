#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/CraftingBalanceFormula.h"
#include "config/CraftingSlotData.h"

namespace campfire {

// A crafting facility's slots, in display order, and its formulas (read, not used by crafting).
struct CraftingFacilityJson {
    std::vector<CraftingSlotData> Slots;
    std::vector<CraftingBalanceFormula> Balance;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Slots", Slots);
        r.Read("Balance", Balance);
    }
};

}  // namespace campfire
