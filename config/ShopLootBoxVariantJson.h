#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One possible size of a shop box and its weight.
struct ShopLootBoxVariantJson {
    std::int32_t Weight = 0;
    std::int32_t ItemsCount = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Weight", Weight);
        r.Read("ItemsCount", ItemsCount);
    }
};

}  // namespace campfire
