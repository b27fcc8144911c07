#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// From a time left on, how many seconds one speed-up token skips.
struct TimeSkip {
    float StartTime = 0.f;  // seconds
    float Delimiter = 0.f;  // seconds per token

    void ReadFields(JsonFieldReader& r) {
        r.Read("StartTime", StartTime);
        r.Read("Delimiter", Delimiter);
    }
};

}  // namespace campfire
