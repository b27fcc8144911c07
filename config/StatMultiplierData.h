#pragma once

#include "base/enums/eUnitStats.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How much a stat of looted gear grows per item level.
struct StatMultiplierData {
    eUnitStats Stat = eUnitStats::Undefined;
    float Mult = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Stat", Stat);
        r.Read("Mult", Mult);
    }
};

}  // namespace campfire
