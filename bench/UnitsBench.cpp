// A unit as spawners reuse it: taken from the pool, given its id, initialised, stored again.
#include <benchmark/benchmark.h>

#include "bench/support/BenchIsland.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"

namespace {

void BM_PooledUnitInit(benchmark::State& state) {
    // The booted game's pool and bindings, so the wolf finds what its modules ask for.
    BenchIsland island("campfire-units-bench", 4000, 60);
    auto& rt = island.game->Runtime();
    if (!rt.Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    auto* units = &island.Get<campfire::UnitsModel>();
    auto& pool = island.Get<campfire::IPoolService>();
    const std::size_t enemiesBefore = units->RegisteredEnemies() ? units->RegisteredEnemies()->size() : 0;
    auto tmpl = rt.GetAssets().LoadTemplate("Templates", "Enemy_Wolf");
    auto cycle = [&]() -> campfire::Unit* {
        auto* unit = pool.GetOrCreateObjectComponent<campfire::Unit>(tmpl, true);
        if (!unit) return nullptr;
        unit->OverrideID(3001);
        unit->InitUnit();
        pool.Store(unit);
        return unit;
    };
    // The work it names, once before timing: the same unit comes back, registered while out,
    // with fresh stats and no move left over.
    campfire::Unit* first = tmpl ? cycle() : nullptr;
    campfire::Unit* unit = first ? pool.GetOrCreateObjectComponent<campfire::Unit>(tmpl, true) : nullptr;
    if (!unit || unit != first || units->RegisteredEnemies()->size() != enemiesBefore + 1) {
        state.SkipWithError("the pooled wolf did not come back registered");
        return;
    }
    unit->Controllers().Stats->SetStat(campfire::eUnitStats::Speed, campfire::UnitStat(3.f));
    unit->InitUnit();
    if (unit->Controllers().Stats->GetStat(campfire::eUnitStats::Speed).Current != 0.f || unit->Controllers().Move->IsMoving() ||
        unit->UniqID != 5001) {
        state.SkipWithError("initialising again did not reset the unit");
        return;
    }
    if (state.range(0) == 0) {
        // The initialisation alone, of a unit taken from the pool.
        for (auto _ : state) {
            unit->OverrideID(3001);
            unit->InitUnit();
            benchmark::DoNotOptimize(unit->Controllers().Stats);
        }
        pool.Store(unit);
    } else {
        // The whole reuse: taken (enabled, registered), given its id, initialised, stored.
        pool.Store(unit);
        // A frame between reuses, as in play (the scene's update list is tidied per frame),
        // not timed.
        for (auto _ : state) {
            benchmark::DoNotOptimize(cycle());
            state.PauseTiming();
            rt.Tick(16667);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PooledUnitInit)->ArgName("withPoolTakeAndStore")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
