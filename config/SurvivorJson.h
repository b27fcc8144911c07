#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums/eState.h"
#include "config/BalanceFormula.h"
#include "config/SurvivorAbilityJson.h"
#include "config/UnitStatBalanceFormula.h"
#include "config/eUnitStats.h"

namespace campfire {

class JsonFieldReader;

// One castaway of the "SurvivorsList" document.
struct SurvivorJson {
    static constexpr std::string_view kCustomName = "SurvivorsList";

    std::int32_t Id = 0;
    std::string Name;
    eState StartState = eState::Locked;
    float Multiplier = 1.f;
    BalanceFormula HealthFormula;
    BalanceFormula ExperienceFormula;
    // Stat to formula; for a stat listed twice the first entry wins.
    std::map<eUnitStats, UnitStatBalanceFormula> BattleStats;
    std::vector<SurvivorAbilityJson> Abilities;

    void ReadFields(JsonFieldReader& r);
    // Fills the map from the document's list.
    void _battleStats(const std::vector<UnitStatBalanceFormula>& list);

    const SurvivorAbilityJson* GetAbility(eSurvivorAbility type) const {
        for (const auto& a : Abilities)
            if (a.Type == type) return &a;
        return nullptr;
    }
};

}  // namespace campfire
