#pragma once

#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/VipBonusBenefitRewardData.h"

namespace campfire {

// The "VipBonus" document (its first record): the offer's cycle and its rewards.
struct VipBonusJson {
    static constexpr std::string_view kCustomName = "VipBonus";

    float AvailabilityTime = 60.f;
    float CooldownTime = 600.f;
    float FormulaCoefficient = 1.f;
    VipBonusBenefitRewardData Bonus;

    void ReadFields(JsonFieldReader& r) {
        r.Read("AvailabilityTime", AvailabilityTime);
        r.Read("CooldownTime", CooldownTime);
        r.Read("FormulaCoefficient", FormulaCoefficient);
        r.Read("Bonus", Bonus);
    }
};

}  // namespace campfire
