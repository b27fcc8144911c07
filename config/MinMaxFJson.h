/*
 * Reads two float bounds from JSON by name, without putting them in order.
 */
#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// A real range.
struct MinMaxFJson {
    float Min = 0;
    float Max = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Min", Min);
        r.Read("Max", Max);
    }
};

}  // namespace campfire
