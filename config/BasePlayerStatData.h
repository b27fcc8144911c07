#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/eUnitStats.h"

namespace campfire {

// One stat of the expedition hero without gear; entries of one stat add up.
struct BasePlayerStatData {
    eUnitStats Stat = eUnitStats::Undefined;
    float Value = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Stat", Stat);
        r.Read("Value", Value);
    }
};

}  // namespace campfire
