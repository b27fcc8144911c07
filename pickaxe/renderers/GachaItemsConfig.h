#pragma once

#include <string>
#include <vector>

#include "base/enums/eGachaItemType.h"
#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"
#include "pickaxe/renderers/GachaItemData.h"

namespace campfire {

// Asset configuration of the gear: which template draws the loot-box preview, the equipment
// slots that exist, in order, and how each kind of gear is drawn.
class GachaItemsConfig : public AAssetConfig {
public:
    std::string LootBoxRenderer;  // under "Templates", empty: none
    std::vector<eGachaItemType> SlotTypes;
    std::vector<GachaItemData> GachaItems;

    void ReadFields(JsonFieldReader& r) {
        r.Read("LootBoxRenderer", LootBoxRenderer);
        r.Read("SlotTypes", SlotTypes);
        r.Read("GachaItems", GachaItems);
    }
    // The first entry of the id (exact text); null when none.
    const GachaItemData* GetItemById(const std::string& id) const {
        for (const auto& item : GachaItems)
            if (item.Id == id) return &item;
        return nullptr;
    }
};

}  // namespace campfire
