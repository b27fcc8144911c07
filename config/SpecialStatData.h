#pragma once

#include "base/enums/eUnitStats.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How often looted gear carries a stat beside health and damage.
struct SpecialStatData {
    eUnitStats Type = eUnitStats::Undefined;
    float Weight = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Weight", Weight);
    }
};

}  // namespace campfire
