#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The lost temple's step from one level to the next.
struct LostTempleUpgradeData {
    float UpgradeTime = 0.f;
    double UpgradePrice = 0.0;
    double SkipPrice = 0.0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("UpgradeTime", UpgradeTime);
        r.Read("UpgradePrice", UpgradePrice);
        r.Read("SkipPrice", SkipPrice);
    }
};

}  // namespace campfire
