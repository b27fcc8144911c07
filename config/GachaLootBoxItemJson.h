#pragma once

#include <cstdint>

#include "base/enums/eGachaItemRarity.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// A rarity a loot box can draw, its weight, and how many of it one box may hold (0: any).
struct GachaLootBoxItemJson {
    eGachaItemRarity Rarity = eGachaItemRarity::Common;
    std::int32_t Weight = 0;
    std::int32_t MaxCount = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Rarity", Rarity);
        r.Read("Weight", Weight);
        r.Read("MaxCount", MaxCount);
    }
};

}  // namespace campfire
