#pragma once

#include <cstdint>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/GachaLootBoxItemJson.h"

namespace campfire {

// One possible content of a pickaxe box: its weight, its size and the rarities it draws.
struct GachaLootBoxVariantJson {
    std::int32_t Id = 0;
    std::int32_t Weight = 0;
    std::int32_t ItemsCount = 0;
    std::vector<GachaLootBoxItemJson> Items;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Weight", Weight);
        r.Read("ItemsCount", ItemsCount);
        r.Read("Items", Items);
    }
};

}  // namespace campfire
