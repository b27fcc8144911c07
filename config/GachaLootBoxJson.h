#pragma once

#include <string_view>
#include <vector>

#include "base/enums/eLootBoxType.h"
#include "base/json/JsonFieldReader.h"
#include "config/GachaLootRarityJson.h"

namespace campfire {

// The "GachaLootBoxes" document: the boxes the expedition gives, per kind and subtype.
struct GachaLootBoxJson {
    static constexpr std::string_view kCustomName = "GachaLootBoxes";

    eLootBoxType Type = eLootBoxType::Pickaxe;
    std::vector<GachaLootRarityJson> Rarities;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Rarities", Rarities);
    }
};

}  // namespace campfire
