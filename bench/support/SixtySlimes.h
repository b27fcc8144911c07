#pragma once

#include <utility>

#include "units/slimes/MapSlimesModel.h"

// A wave of sixty slimes, six groups of ten of the four kinds, out of the camp's portal within a
// few seconds. Health and speed as the bench needs them: taps never empty a slime, and a slow
// one stays on the way for the whole measure.
constexpr int kBenchSlimes = 60;

inline campfire::SlimeUnitsInfo BenchSlimeKind(campfire::eSlimeType type, double health, double speed) {
    campfire::SlimeUnitsInfo u;
    u.Type = type;
    for (auto [stat, value] : {std::pair{campfire::eUnitStats::Health, health}, std::pair{campfire::eUnitStats::Speed, speed},
                               std::pair{campfire::eUnitStats::Damage, 20.0}}) {
        campfire::UnitStatBalanceFormula f;
        f.Param = stat;
        f.FormulaType = campfire::eFormulaType::Static_A;
        f.A = value;
        u.Balance.push_back(f);
        u.Formulas.try_emplace(stat, f);
    }
    return u;
}

inline void SixtySlimes(campfire::MapSlimesModel& slimes, double health, double speed) {
    using campfire::eSlimeType;
    constexpr int groups = 6;
    campfire::MapDataSlimesCommonJson common;
    common.Common.FeatureUnlockedAt = 1;
    common.Campfire = {{1, 30.f}};
    campfire::MapDataSlimesGenerationJson g;
    campfire::SlimeWaveInfo w;
    w.StartFromWave = 1;
    w.Cooldown = 60.f;
    w.Portals.Min = w.Portals.Max = 1;
    w.NextGroupDelay = 0.1f;
    w.NextUnitDelay = 0.05f;
    w.AvailableGroups = {1};
    w.GroupsCount = groups;
    g.Wave = {w};
    campfire::SlimeGroupInfo group;
    group.ID = 1;
    group.UnitsCount.Min = group.UnitsCount.Max = kBenchSlimes / groups;
    group.UnitsIDs = {eSlimeType::Regular, eSlimeType::Big, eSlimeType::Angel, eSlimeType::Ninja};
    group.UnitWeight = {1.f, 1.f, 1.f, 1.f};
    g.Groups = {group};
    for (eSlimeType type : group.UnitsIDs) g.Units.push_back(BenchSlimeKind(type, health, speed));
    slimes.ApplyConfigs(common, g);
}
