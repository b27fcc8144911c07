#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/ItemPriceGenData.h"

namespace campfire {

// The coins a beaten boss pays (the name keeps the document's spelling).
struct BossRewradInfo {
    ItemPriceGenData PriceGen;

    void ReadFields(JsonFieldReader& r) { r.Read("PriceGen", PriceGen); }
};

}  // namespace campfire
