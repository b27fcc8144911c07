#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The survivors' health and damage bonus, in percent, at one lost temple level.
struct LostTempleBenefitData {
    float Health = 0.f;
    float Damage = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Health", Health);
        r.Read("Damage", Damage);
    }
};

}  // namespace campfire
