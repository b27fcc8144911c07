#pragma once

#include <string_view>
#include <vector>

#include "base/enums/eLootBoxType.h"
#include "base/json/JsonFieldReader.h"
#include "config/GachaLootBoxItemJson.h"
#include "config/ShopLootBoxVariantJson.h"

namespace campfire {

// The "ShopLootBoxes" document: the boxes of the shop and other rewards, their sizes and the
// rarities all sizes share.
struct ShopLootBoxJson {
    static constexpr std::string_view kCustomName = "ShopLootBoxes";

    eLootBoxType Type = eLootBoxType::Daily;
    std::vector<ShopLootBoxVariantJson> BoxVariants;
    std::vector<GachaLootBoxItemJson> Items;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("BoxVariants", BoxVariants);
        r.Read("Items", Items);
    }
};

}  // namespace campfire
