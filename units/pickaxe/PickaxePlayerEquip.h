#pragma once

#include <cstdint>
#include <vector>

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeItems.h"
#include "units/pickaxe/PickaxeItemStat.h"

namespace campfire {

// An equipment slot of the expedition's hero and the item in it; also a looted item. The units
// read it (the hero's weapons and hats), so it sits below the expedition.
class PickaxePlayerEquip {
public:
    ePickaxeItems Item = ePickaxeItems::Undefined;  // the slot is empty
    ePickaxeItemType SlotType = ePickaxeItemType::Undefined;
    std::int32_t ItemRarity = 0;
    std::int32_t Level = 0;
    std::vector<PickaxeItemStat> ItemStats;

    template <class V>
    void Visit(V& v) {
        v("Item", Item);
        v("SlotType", SlotType);
        v("ItemRarity", ItemRarity);
        v("Level", Level);
        v("ItemStats", ItemStats);
    }
};

}  // namespace campfire
