#include "crafting/resources/CraftingSlot.h"

#include <cmath>

namespace campfire {

SlotSaveData& CraftingSlot::Save() const {
    for (auto& e : _facility->CraftSlots)
        if (e.ID == _config.ID) return e;
    // Every configured slot gets its entry at start and none is ever removed.
    static SlotSaveData none;
    none = SlotSaveData{};
    return none;
}

double CraftingSlot::UnlockPrice() const {
    const float discount = _type == eCraftingType::Items ? _effects->WorkshopCostDiscount : _effects->RefineryCostDiscount;
    return std::floor(_config.UnlockPrice * static_cast<double>(discount) + 0.5);
}

}  // namespace campfire
