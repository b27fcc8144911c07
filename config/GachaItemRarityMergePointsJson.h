#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The points an item of one rarity gives when merged into an item of each rarity.
struct GachaItemRarityMergePointsJson {
    std::int32_t Common = 0;
    std::int32_t Rare = 0;
    std::int32_t Epic = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Common", Common);
        r.Read("Rare", Rare);
        r.Read("Epic", Epic);
    }
};

}  // namespace campfire
