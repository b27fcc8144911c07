#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// One equipment slot of the hero and the item worn in it.
class GachaInventorySlotSave {
public:
    std::int32_t Type = 0;           // the slot's gear kind
    bool IsBusy = false;
    std::int32_t ItemUniqueId = -1;  // -1: nothing worn

    template <class V>
    void Visit(V& v) {
        v("type", Type);
        v("busy", IsBusy);
        v("item_id", ItemUniqueId);
    }
};

// One piece of gear the player owns.
class GachaItemSave {
public:
    std::int32_t UniqueId = 0;
    std::string Id;  // the item kind
    std::int32_t Level = 1;
    float CurrentUpgradePoints = 0.0f;
    std::vector<std::int32_t> Benefits;  // extra benefit kinds in draw order
    bool IsNewItem = true;

    template <class V>
    void Visit(V& v) {
        v("uniq_id", UniqueId);
        v("id", Id);
        v("lvl", Level);
        v("points", CurrentUpgradePoints);
        v("benefits", Benefits);
        v("new", IsNewItem);
    }
};

class GachaItemsModelSave : public ASaveData {
public:

    std::vector<GachaInventorySlotSave> Slots;
    std::vector<GachaItemSave> Items;
    std::int32_t LastBenefitType = 0;  // the extra kind the next draw avoids; 0 is sales revenues

    template <class V>
    void Visit(V& v) {
        v("slots", Slots);
        v("items", Items);
        v("last_benefit", LastBenefitType);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
