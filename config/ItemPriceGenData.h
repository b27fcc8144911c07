#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// A price drawn as a multiple of the survivors' average upgrade price: one multiplier, chosen by
// the weight at the same index.
struct ItemPriceGenData {
    std::vector<float> Multipliers;
    std::vector<float> Weights;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Multipliers", Multipliers);
        r.Read("Weights", Weights);
    }
};

}  // namespace campfire
