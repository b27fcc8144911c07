#pragma once

#include <cstdint>

#include "config/BalanceFormula.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The level range of a facility. Exp is read but nothing uses it.
struct FacilityProgressionJson {
    std::int32_t StartLevel = 0;
    std::int32_t MaxLevel = 0;
    BalanceFormula Exp;

    void ReadFields(JsonFieldReader& r) {
        r.Read("StartLevel", StartLevel);
        r.Read("MaxLevel", MaxLevel);
        r.Read("Exp", Exp);
    }
};

}  // namespace campfire
