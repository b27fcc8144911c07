#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/ItemPriceGenData.h"

namespace campfire {

// What a looted piece the hero drops sells for.
struct ItemSellInfo {
    ItemPriceGenData PriceGen;

    void ReadFields(JsonFieldReader& r) { r.Read("PriceGen", PriceGen); }
};

}  // namespace campfire
