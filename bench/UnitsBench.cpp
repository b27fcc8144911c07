// A unit as spawners reuse it: taken from the pool, given its id, initialised, stored again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/pools/PoolService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"
#include "units/UnitsBindings.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"

namespace {

void BM_PooledUnitInit(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = campfire::Game::DefaultContentDir(), .seed = 1, .workerThreads = 1});
    campfire::RegisterUnitsComponents(rt.Components());
    rt.Components().Register<campfire::PoolService>("PoolService");
    auto units = std::make_shared<campfire::UnitsModel>();
    rt.Injection().BindValue<campfire::UnitsModel>(*units, units);
    auto& holder = rt.Scenes().CreateObject("Pool");
    auto& pool = holder.AddComponent<campfire::PoolService>();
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
    if (!unit || unit != first || units->RegisteredEnemies()->size() != 1) {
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
    engine::log::SetSink({});
}
BENCHMARK(BM_PooledUnitInit)->ArgName("withPoolTakeAndStore")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
