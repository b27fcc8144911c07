#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/BalanceFormula.h"
#include "config/UnitStatBalanceFormula.h"
#include "config/eEnemyType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

struct SoulInfoJson {
    std::int32_t AvailamePerZone = 0;  // souls at once; zone 0: per unlocked survivor
    void ReadFields(JsonFieldReader& r) { r.Read("AvailamePerZone", AvailamePerZone); }
};

struct SoulRespawnJson {
    std::int32_t CampfireLevel = 0;
    BalanceFormula Formula;
    void ReadFields(JsonFieldReader& r) {
        r.Read("CampfireLevel", CampfireLevel);
        r.Read("Formula", Formula);
    }
};

struct SoulRewardJson {
    std::int32_t CampfireLevel = 0;
    std::vector<float> Multipliers;
    std::vector<float> Weights;
    std::vector<float> Distribution;  // percentages
    void ReadFields(JsonFieldReader& r) {
        r.Read("CampfireLevel", CampfireLevel);
        r.Read("Multipliers", Multipliers);
        r.Read("Weights", Weights);
        r.Read("Distribution", Distribution);
    }
};

// The souls of one zone ("MapSouls_1").
struct MapDataSoulsJson {
    static constexpr std::string_view kCustomName = "MapSouls_";

    std::int32_t ZoneID = 0;
    eEnemyType EnemyType = eEnemyType::Undefined;
    SoulInfoJson Info;
    std::vector<SoulRespawnJson> Respawn;
    std::vector<SoulRewardJson> Reward;
    std::vector<UnitStatBalanceFormula> Balance;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ZoneID", ZoneID);
        r.Read("EnemyType", EnemyType);
        r.Read("Info", Info);
        r.Read("Respawn", Respawn);
        r.Read("Reward", Reward);
        r.Read("Balance", Balance);
    }
};

// The step in force: the last one, in order, whose campfire level is at most `level`; the first
// when even that one is above it. Null for an empty list.
template <class Step>
const Step* StepForCampfire(const std::vector<Step>& steps, int level) {
    const Step* found = steps.empty() ? nullptr : &steps.front();
    for (const auto& s : steps) {
        if (s.CampfireLevel > level) break;
        found = &s;
    }
    return found;
}

// The row in force without the stop: the last one in the whole list whose campfire level is at
// most `level` (enemy rewards), the first when none is. Null for an empty list.
template <class Step>
const Step* LastStepForCampfire(const std::vector<Step>& steps, int level) {
    const Step* found = steps.empty() ? nullptr : &steps.front();
    for (const auto& s : steps)
        if (s.CampfireLevel <= level) found = &s;
    return found;
}

}  // namespace campfire
