#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// How often looted gear is that many levels off the hero's.
struct DropLevelData {
    std::int32_t Offset = 0;
    float Weight = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Offset", Offset);
        r.Read("Weight", Weight);
    }
};

}  // namespace campfire
