/*
 * Joins one observatory level's number with its upgrade and benefit records, all filled from one
 * JSON object.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/ObservatoryBenefitData.h"
#include "config/ObservatoryUpgradeData.h"

namespace campfire {

// One level of the observatory, in level order.
struct ObservatoryUpgradesJson {
    static constexpr std::string_view kCustomName = "Observatory";

    std::int32_t Level = 0;
    ObservatoryUpgradeData Upgade;
    ObservatoryBenefitData Benefits;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Level", Level);
        // The string is the JSON key, so renaming the member must leave it unchanged.
        r.Read("Upgade", Upgade);
        r.Read("Benefits", Benefits);
    }
};

}  // namespace campfire
