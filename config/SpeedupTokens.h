#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/TimeSkip.h"

namespace campfire {

// The price in speed-up tokens of a time left, by bands in ascending start time.
struct SpeedupTokens {
    std::vector<campfire::TimeSkip> TimeSkip;

    void ReadFields(JsonFieldReader& r) { r.Read("TimeSkip", TimeSkip); }
};

}  // namespace campfire
