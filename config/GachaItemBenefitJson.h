#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "base/enums/eGachaItemBenefit.h"
#include "base/enums/eGachaItemRarity.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The "GachaItemBenefits" document: the pool of extra benefits, each with its value in percent
// for an item of each rarity.
struct GachaItemBenefitJson {
    static constexpr std::string_view kCustomName = "GachaItemBenefits";

    eGachaItemBenefit Type = eGachaItemBenefit::SalesRevenues;
    std::int32_t Common = 0;
    std::int32_t Rare = 0;
    std::int32_t Epic = 0;
    std::map<eGachaItemRarity, std::int32_t> ValuesByRarity;  // built after reading

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Common", Common);
        r.Read("Rare", Rare);
        r.Read("Epic", Epic);
        ValuesByRarity = {{eGachaItemRarity::Common, Common}, {eGachaItemRarity::Rare, Rare}, {eGachaItemRarity::Epic, Epic}};
    }
};

}  // namespace campfire
