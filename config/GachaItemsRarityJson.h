#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "base/enums/eGachaItemRarity.h"
#include "base/json/JsonFieldReader.h"
#include "config/BalanceParamFormula.h"
#include "config/GachaItemRarityMergePointsJson.h"

namespace campfire {

// The "GachaItemRarities" document: per rarity, the top level, the benefits an item carries
// (its base one included), the points each level needs, the base benefit's growth and the merge
// points it gives.
struct GachaItemsRarityJson {
    static constexpr std::string_view kCustomName = "GachaItemRarities";

    eGachaItemRarity Rarity = eGachaItemRarity::Common;
    std::int32_t MaxLevel = 1;
    std::int32_t BenefitsCount = 1;
    BalanceParamFormula PointsFormula;
    BalanceParamFormula BaseBenefitFormula;
    bool HasBaseBenefitFormula = false;
    GachaItemRarityMergePointsJson MergePoints;
    std::map<eGachaItemRarity, std::int32_t> MergePointsByRarity;  // built after reading

    void ReadFields(JsonFieldReader& r) {
        r.Read("Rarity", Rarity);
        r.Read("MaxLevel", MaxLevel);
        r.Read("BenefitsCount", BenefitsCount);
        r.Read("PointsFormula", PointsFormula);
        HasBaseBenefitFormula = r.Has("BaseBenefitFormula");
        r.Read("BaseBenefitFormula", BaseBenefitFormula);
        r.Read("MergePoints", MergePoints);
        MergePointsByRarity = {{eGachaItemRarity::Common, MergePoints.Common},
                               {eGachaItemRarity::Rare, MergePoints.Rare},
                               {eGachaItemRarity::Epic, MergePoints.Epic}};
    }
};

}  // namespace campfire
