#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The coins and gems a craft-upgrade node costs; 0 is none.
struct CraftUpgradeCurrencyJson {
    double Soft = 0.0;
    double Hard = 0.0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Soft", Soft);
        r.Read("Hard", Hard);
    }
};

}  // namespace campfire
