/*
 * Loads one survivor from JSON and turns its listed battle stats into a map by stat.
 */
#include "config/SurvivorJson.h"

#include "base/json/JsonFieldReader.h"

namespace campfire {

void SurvivorJson::ReadFields(JsonFieldReader& r) {
    r.Read("Id", Id);
    r.Read("Name", Name);
    r.Read("StartState", StartState);
    r.Read("Multiplier", Multiplier);
    r.Read("HealthFormula", HealthFormula);
    r.Read("ExperienceFormula", ExperienceFormula);
    std::vector<UnitStatBalanceFormula> stats;
    r.Read("BattleStats", stats);
    _battleStats(stats);
    r.Read("Abilities", Abilities);
}

void SurvivorJson::_battleStats(const std::vector<UnitStatBalanceFormula>& list) {
    // Cleared first because try_emplace keeps an existing entry: without this, a second read would
    // leave the old formulas in place.
    BattleStats.clear();
    for (const auto& f : list) BattleStats.try_emplace(f.Param, f);
}

}  // namespace campfire
