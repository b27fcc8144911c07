/*
 * Describes one enemy kind as nested records: reading the outer one also reads its name and
 * respawn time, its reward entries and its stat formulas.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/UnitStatBalanceFormula.h"
#include "config/eEnemyType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

struct EnemyInfoJson {
    std::string Name;
    float RespawnTime = 0.f;  // seconds
    void ReadFields(JsonFieldReader& r) {
        r.Read("Name", Name);
        r.Read("RespawnTime", RespawnTime);
    }
};

// One reward entry, tied to a campfire level.
struct EnemyRewardJson {
    std::int32_t CampfireLevel = 0;
    // Multipliers and Weights are read independently, so their lengths can differ.
    std::vector<float> Multipliers;
    std::vector<float> Weights;
    void ReadFields(JsonFieldReader& r) {
        r.Read("CampfireLevel", CampfireLevel);
        r.Read("Multipliers", Multipliers);
        r.Read("Weights", Weights);
    }
};

// One kind of enemy ("MapEnemies_1").
struct MapDataEnemyJson {
    // Ends in an underscore because a number follows it, as in "MapEnemies_1".
    static constexpr std::string_view kCustomName = "MapEnemies_";

    std::int32_t EnemyID = 0;
    // Undefined until ReadFields sets it.
    eEnemyType EnemyType = eEnemyType::Undefined;
    EnemyInfoJson Info;
    std::vector<EnemyRewardJson> Reward;
    std::vector<UnitStatBalanceFormula> Balance;

    void ReadFields(JsonFieldReader& r) {
        r.Read("EnemyID", EnemyID);
        r.Read("EnemyType", EnemyType);
        r.Read("Info", Info);
        r.Read("Reward", Reward);
        r.Read("Balance", Balance);
    }
};

}  // namespace campfire
