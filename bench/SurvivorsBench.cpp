// A survivor's stat refresh: every number the survivor unit's stats read from its survivor
// (health with and without the temple, damage by health, critical chance, initiative, gathering
// time, capacity, gathering per cycle, move speed), for the first survivor of a booted headless
// game, so the gear, carousel and craft sources are the game's own.
#include <benchmark/benchmark.h>

#include "bench/support/BenchIsland.h"
#include "survivors/SurvivorsModel.h"

namespace {

struct Stats {
    double maxHealth, damage, crit, initiative, time, capacity, gathering;
    float speed;
};

Stats Refresh(const campfire::Survivor& s) {
    using campfire::eSurvivorAbility;
    using campfire::eUnitStats;
    const double health = s.GetHealthSkillValue(0, false);
    return {s.GetHealthSkillValue(0, true),
            s.GetBattleStatByHp(eUnitStats::Damage, static_cast<float>(health)),
            s.GetBattleStat(eUnitStats::CritChance, 0),
            s.GetBattleStat(eUnitStats::Initiative, 0),
            s.GetProcessingTimeAbilityValue(0, false),
            s.GetResourceCapacityAbilityValue(0),
            s.GetResourceGatheringAbilityValue(0),
            s.GetUnitMoveSpeed()};
}

void BM_SurvivorStatRefresh(benchmark::State& state) {
    BenchIsland game("campfire-survivors-bench", BenchIsland::UntilStarted{});
    const campfire::Survivor* s = game.Started() ? game.Get<campfire::SurvivorsModel>().GetSurvivor(0) : nullptr;
    const Stats first = s ? Refresh(*s) : Stats{};
    // Every number must be there, or the refresh would time lookups that find nothing.
    if (!s || !(first.maxHealth > 0 && first.damage > 0 && first.crit > 0 && first.initiative > 0 && first.time > 0 &&
                first.capacity > 0 && first.gathering > 0 && first.speed > 0)) {
        state.SkipWithError("the first survivor is missing or one of its stats is 0");
    } else {
        for (auto _ : state) benchmark::DoNotOptimize(Refresh(*s));
    }
}
BENCHMARK(BM_SurvivorStatRefresh);

}  // namespace
