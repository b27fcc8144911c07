#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The least one video takes off a timer, and the pause counted between two videos.
struct RVCommon {
    float MinRVReduction = 0.f;  // seconds
    float CooldownTimer = 0.f;   // seconds

    void ReadFields(JsonFieldReader& r) {
        r.Read("MinRVReduction", MinRVReduction);
        r.Read("CooldownTimer", CooldownTimer);
    }
};

}  // namespace campfire
