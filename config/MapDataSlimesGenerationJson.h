#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/MinMaxJson.h"
#include "config/SlimeGroupInfo.h"
#include "config/UnitStatBalanceFormula.h"
#include "config/eSlimeType.h"

namespace campfire {

// The recipe of the waves from StartFromWave on.
struct SlimeWaveInfo {
    std::int32_t StartFromWave = 0;
    float Cooldown = 0.f;
    MinMaxJson Portals;
    float NextGroupDelay = 0.f;
    float NextUnitDelay = 0.f;
    std::vector<std::int32_t> AvailableGroups;
    std::int32_t GroupsCount = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("StartFromWave", StartFromWave);
        r.Read("Cooldown", Cooldown);
        r.Read("Portals", Portals);
        r.Read("NextGroupDelay", NextGroupDelay);
        r.Read("NextUnitDelay", NextUnitDelay);
        r.Read("AvailableGroups", AvailableGroups);
        r.Read("GroupsCount", GroupsCount);
    }
};

// The stats of one kind of slime.
struct SlimeUnitsInfo {
    eSlimeType Type = eSlimeType::Regular;
    std::vector<UnitStatBalanceFormula> Balance;
    // Filled from Balance as it is read: the first formula of a stat wins.
    std::map<eUnitStats, UnitStatBalanceFormula> Formulas;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Balance", Balance);
        Formulas.clear();
        for (const auto& f : Balance) Formulas.try_emplace(f.Param, f);
    }
    const UnitStatBalanceFormula* GetFormula(eUnitStats stat) const {
        auto it = Formulas.find(stat);
        return it == Formulas.end() ? nullptr : &it->second;
    }
};

// "MapSlimesGeneration_1": the waves, their groups and the slimes' stats.
struct MapDataSlimesGenerationJson {
    static constexpr std::string_view kCustomName = "MapSlimesGeneration_";

    std::vector<SlimeWaveInfo> Wave;  // ascending StartFromWave
    std::vector<SlimeGroupInfo> Groups;
    std::vector<SlimeUnitsInfo> Units;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Wave", Wave);
        r.Read("Groups", Groups);
        r.Read("Units", Units);
    }
};

}  // namespace campfire
