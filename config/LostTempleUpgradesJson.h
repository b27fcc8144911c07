#pragma once

#include <cstdint>
#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/LostTempleBenefitData.h"
#include "config/LostTempleUpgradeData.h"

namespace campfire {

// One level of the lost temple; times and prices are looked up by Level.
struct LostTempleUpgradesJson {
    static constexpr std::string_view kCustomName = "LostTemple";

    std::int32_t Level = 0;
    LostTempleUpgradeData Upgade;
    LostTempleBenefitData Benefits;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Level", Level);
        r.Read("Upgade", Upgade);
        r.Read("Benefits", Benefits);
    }
};

}  // namespace campfire
