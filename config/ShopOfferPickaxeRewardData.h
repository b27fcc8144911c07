#pragma once

#include <cstdint>

#include "base/enums/ePickaxeItems.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The expedition gear a shop offer grants, at a level.
struct ShopOfferPickaxeRewardData {
    ePickaxeItems ItemId = ePickaxeItems::Undefined;
    std::int32_t Level = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ItemId", ItemId);
        r.Read("Level", Level);
    }
};

}  // namespace campfire
