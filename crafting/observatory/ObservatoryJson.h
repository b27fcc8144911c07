#pragma once

#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The observatory's per-level table: element L holds the step from level L to L + 1; element 0
// is a placeholder. The observatory builds it from "Observatory"'s level records; the name is
// the document's, which the per-level records (ObservatoryUpgradesJson) share.
struct ObservatoryJson {
    static constexpr std::string_view kCustomName = "Observatory";

    std::vector<float> UpgradeTime{0.f};
    std::vector<double> UpgradePrice{0.0};
    std::vector<double> UpgradeSkipPrice{0.0};

    void ReadFields(JsonFieldReader& r) {
        r.Read("UpgradeTime", UpgradeTime);
        r.Read("UpgradePrice", UpgradePrice);
        r.Read("UpgradeSkipPrice", UpgradeSkipPrice);
    }
};

}  // namespace campfire
