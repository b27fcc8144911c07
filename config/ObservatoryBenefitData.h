#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The crafting-time cut, in percent, one observatory level gives each of its ten resources.
struct ObservatoryBenefitData {
    float WoodPlank = 0.f;
    float Cement = 0.f;
    float Gear = 0.f;
    float Fat = 0.f;
    float Chemical = 0.f;
    float Paper = 0.f;
    float Nails = 0.f;
    float Anvil = 0.f;
    float Leather = 0.f;
    float Jute = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("WoodPlank", WoodPlank);
        r.Read("Cement", Cement);
        r.Read("Gear", Gear);
        r.Read("Fat", Fat);
        r.Read("Chemical", Chemical);
        r.Read("Paper", Paper);
        r.Read("Nails", Nails);
        r.Read("Anvil", Anvil);
        r.Read("Leather", Leather);
        r.Read("Jute", Jute);
    }
};

}  // namespace campfire
