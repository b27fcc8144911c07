#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/AbilityConfig.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

// The names and icons of the survivor abilities.
class SurvivorAbilitiesConfig : public AAssetConfig {
public:
    std::vector<AbilityConfig> Abilities;

    void ReadFields(JsonFieldReader& r) { r.Read("Abilities", Abilities); }

    // The first entry of that type; null when none.
    const AbilityConfig* GetAbilityConfigByType(eSurvivorAbility type) const {
        for (const auto& a : Abilities)
            if (a.AbilityType == type) return &a;
        return nullptr;
    }
};

}  // namespace campfire
