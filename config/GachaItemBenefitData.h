#pragma once

#include <string>

#include "base/enums/eGachaItemBenefit.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How a benefit kind reads to the player: its name and whether it is shown with "+" or "-".
struct GachaItemBenefitData {
    eGachaItemBenefit Type = eGachaItemBenefit::SalesRevenues;
    std::string Name;
    bool IsIncrease = true;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Name", Name);
        r.Read("IsIncrease", IsIncrease);
    }
};

}  // namespace campfire
