#pragma once

#include "base/json/JsonFieldReader.h"
#include "base/enums/eUnitStats.h"

namespace campfire {

// One base stat of looted gear of a rarity; a value of 0 or less gives nothing.
struct PickaxeBonusInfo {
    eUnitStats Stat = eUnitStats::Undefined;
    float BaseValue = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Stat", Stat);
        r.Read("BaseValue", BaseValue);
    }
};

}  // namespace campfire
