#pragma once

#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/RVReduction.h"
#include "config/SpeedupTokens.h"

namespace campfire {

// The "RewradedConfig" document (its first record; the name keeps the shipped spelling): what a
// video and a speed-up token take off a timer.
struct RewradedConfigJson {
    static constexpr std::string_view kCustomName = "RewradedConfig";

    campfire::RVReduction RVReduction;
    campfire::SpeedupTokens SpeedupTokens;

    void ReadFields(JsonFieldReader& r) {
        r.Read("RVReduction", RVReduction);
        r.Read("SpeedupTokens", SpeedupTokens);
    }
};

}  // namespace campfire
