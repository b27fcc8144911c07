#pragma once

#include "config/CarouselBonusBase.h"

namespace campfire {

// A timed boost of one survivor stat.
struct StatMultiplierBonus : CarouselBonusBase {
    float Multiplier = 1.f;
    float BoostTime = 0.f;

    void ReadFields(JsonFieldReader& r) {
        CarouselBonusBase::ReadFields(r);
        r.Read("Multiplier", Multiplier);
        r.Read("BoostTime", BoostTime);
    }
};

}  // namespace campfire
