#pragma once

#include <vector>

#include "base/enums/eLootBoxSubtype.h"
#include "base/json/JsonFieldReader.h"
#include "config/GachaLootBoxVariantJson.h"

namespace campfire {

// The variants of one subtype of a pickaxe box.
struct GachaLootRarityJson {
    eLootBoxSubtype SubType = eLootBoxSubtype::CommonBox;
    std::vector<GachaLootBoxVariantJson> BoxVariants;

    void ReadFields(JsonFieldReader& r) {
        r.Read("SubType", SubType);
        r.Read("BoxVariants", BoxVariants);
    }
};

}  // namespace campfire
