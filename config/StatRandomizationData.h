#pragma once

#include "base/enums/eUnitStats.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The share a stat of looted gear may be off its grown value, both ends included.
struct StatRandomizationData {
    eUnitStats Stat = eUnitStats::Undefined;
    double Min = 0.0;
    double Max = 0.0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Stat", Stat);
        r.Read("Min", Min);
        r.Read("Max", Max);
    }
};

}  // namespace campfire
