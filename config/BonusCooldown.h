#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One possible rest between carousel offers and its chance.
struct BonusCooldown {
    float Time = 0.f;
    float Weight = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Time", Time);
        r.Read("Weight", Weight);
    }
};

}  // namespace campfire
