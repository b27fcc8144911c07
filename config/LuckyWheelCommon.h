#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The wheel's spin stock and its two refill timers, in seconds.
struct LuckyWheelCommon {
    std::int32_t TotalSpins = 3;
    float FreeCooldown = 3600.f;
    float RVCooldown = 600.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("TotalSpins", TotalSpins);
        r.Read("FreeCooldown", FreeCooldown);
        r.Read("RVCooldown", RVCooldown);
    }
};

}  // namespace campfire
