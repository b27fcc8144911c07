#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// From a task's full length on, how many videos it should take to skip it all.
struct MaxRV {
    float StartTime = 0.f;  // seconds
    float Value = 0.f;      // videos

    void ReadFields(JsonFieldReader& r) {
        r.Read("StartTime", StartTime);
        r.Read("Value", Value);
    }
};

}  // namespace campfire
