#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/MaxRV.h"
#include "config/RVCommon.h"

namespace campfire {

// How much time one watched video takes off a timed task.
struct RVReduction {
    RVCommon Common;
    std::vector<campfire::MaxRV> MaxRV;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Common", Common);
        r.Read("MaxRV", MaxRV);
    }
};

}  // namespace campfire
