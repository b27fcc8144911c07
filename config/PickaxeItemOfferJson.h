#pragma once

#include <cstdint>
#include <string_view>

#include "base/enums/ePickaxeItems.h"
#include "base/json/JsonFieldReader.h"
#include "base/enums/eUnitStats.h"

namespace campfire {

// The "PickaxeItemOffers" document: the expedition gear shop offers grant, by item.
struct PickaxeItemOfferJson {
    static constexpr std::string_view kCustomName = "PickaxeItemOffers";

    ePickaxeItems ItemId = ePickaxeItems::Undefined;
    std::int32_t Level = 0;
    std::int32_t HealthValue = 0;
    std::int32_t AttackValue = 0;
    eUnitStats SpecialStat = eUnitStats::Undefined;
    std::int32_t SpecialStatValue = 0;  // 0 or less: no special stat

    void ReadFields(JsonFieldReader& r) {
        r.Read("ItemId", ItemId);
        r.Read("Level", Level);
        r.Read("HealthValue", HealthValue);
        r.Read("AttackValue", AttackValue);
        r.Read("SpecialStat", SpecialStat);
        r.Read("SpecialStatValue", SpecialStatValue);
    }
};

}  // namespace campfire
