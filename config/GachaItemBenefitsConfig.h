#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/GachaItemBenefitData.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

// The kind of every gear item's base benefit, and how each kind reads to the player.
class GachaItemBenefitsConfig : public AAssetConfig {
public:
    eGachaItemBenefit BaseBenefitType = eGachaItemBenefit::SalesRevenues;
    std::vector<GachaItemBenefitData> Benefits;

    void ReadFields(JsonFieldReader& r) {
        r.Read("BaseBenefitType", BaseBenefitType);
        r.Read("Benefits", Benefits);
    }
    // The first entry of the kind; null when none.
    const GachaItemBenefitData* GetBenefitByType(eGachaItemBenefit type) const {
        for (const auto& b : Benefits)
            if (b.Type == type) return &b;
        return nullptr;
    }
    std::string GetBenefitName(eGachaItemBenefit type) const {
        const auto* b = GetBenefitByType(type);
        return b ? b->Name : std::string();
    }
};

}  // namespace campfire
