#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/saves/ASaveData.h"
#include "crafting/eCraftingType.h"

namespace campfire {

// One production slot of a crafting facility.
class CraftingSlotSave {
public:
    eCraftingType Type = eCraftingType::Refined;
    std::int32_t Slot = 0;
    std::int32_t ReceiptId = -1;  // -1: no recipe set
    bool IsCrafting = false;
    double Remaining = 0.0;       // seconds left of the product being made

    template <class V>
    void Visit(V& v) {
        v("t", Type);
        v("s", Slot);
        v("r", ReceiptId);
        v("on", IsCrafting);
        v("rem", Remaining);
    }
};

class ResourcesCraftingModelSave : public ASaveData {
public:

    std::set<eCraftingType> Unlocked;
    std::vector<CraftingSlotSave> Slots;

    template <class V>
    void Visit(V& v) {
        v("unl", Unlocked);
        v("slots", Slots);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
