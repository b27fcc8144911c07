#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace engine {
class Random;
}

namespace campfire {

// An integer range, both ends included.
struct MinMaxJson {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Min", Min);
        r.Read("Max", Max);
    }

    // A uniform draw from Min to Max, both included (swapped ends mean the same range).
    std::int32_t GetValue(engine::Random& random) const;
};

}  // namespace campfire
