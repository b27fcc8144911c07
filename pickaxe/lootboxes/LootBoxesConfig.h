#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"
#include "pickaxe/lootboxes/LootBoxData.h"
#include "pickaxe/lootboxes/LootboxIcons.h"

namespace campfire {

// Asset configuration of the loot boxes: the model each kind opens with and their icons.
class LootBoxesConfig : public AAssetConfig {
public:
    std::vector<LootBoxData> LootBoxes;
    ::campfire::LootboxIcons LootboxIcons;

    void ReadFields(JsonFieldReader& r) {
        r.Read("LootBoxes", LootBoxes);
        r.Read("LootboxIcons", LootboxIcons);
    }
    // The first model of that kind, else the first one; empty when none is configured.
    std::string GetLootBoxTemplate(eLootBoxType type) const {
        for (const auto& box : LootBoxes)
            if (box.Type == type) return box.RenderTemplate;
        return LootBoxes.empty() ? std::string() : LootBoxes.front().RenderTemplate;
    }
};

}  // namespace campfire
