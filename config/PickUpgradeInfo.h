#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One pick upgrade: the gems that start it and how long it runs. SkipPrice is in the document
// but the game does not read it.
struct PickUpgradeInfo {
    double Price = 0.0;
    double SkipPrice = 0.0;
    float Time = 0.f;  // seconds

    void ReadFields(JsonFieldReader& r) {
        r.Read("Price", Price);
        r.Read("SkipPrice", SkipPrice);
        r.Read("Time", Time);
    }
};

}  // namespace campfire
