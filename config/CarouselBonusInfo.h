/*
 * Groups three stat multipliers and one currency reward as the carousel's bonuses, and reads each
 * from the document key that bears its member's name.
 */
#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/CurrencyRewardBonus.h"
#include "config/StatMultiplierBonus.h"

namespace campfire {

// The four carousel bonuses.
struct CarouselBonusInfo {
    StatMultiplierBonus GatherSpeed;
    StatMultiplierBonus MoveSpeed;
    StatMultiplierBonus HealSpeed;
    CurrencyRewardBonus HardCurrency;

    void ReadFields(JsonFieldReader& r) {
        r.Read("GatherSpeed", GatherSpeed);
        r.Read("MoveSpeed", MoveSpeed);
        r.Read("HealSpeed", HealSpeed);
        r.Read("HardCurrency", HardCurrency);
    }
};

}  // namespace campfire
