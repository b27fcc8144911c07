// A slime wave of sixty on Map_1: the island's frame while they walk (and the angels fly) to the
// campfire and one of them is tapped every frame, against the same island's frame before the
// wave; and the save of the waves record holding the live wave's sixty slimes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/support/BenchIsland.h"
#include "bench/support/SixtySlimes.h"
#include "bench/support/ThreadCpu.h"
#include "core/saves/LocalSaveManagerService.h"
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/MapSlimesModelSave.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/taps/UnitTapSlime.h"

namespace {

constexpr int kSlimes = kBenchSlimes;

struct SlimeWaveIsland {
    BenchIsland island{"campfire-slimes-bench", 4000, 120};
    std::vector<campfire::Unit*> slimes;

    void Frame() { island.game->Tick(16667); }
    bool StartWave() {
        auto& model = island.Get<campfire::MapSlimesModel>();
        SixtySlimes(model, 1e6, 0.15);
        model.StartSlimeAttack();
        for (int i = 0; i < 60 * 10 && model.ActiveSlimes() < kSlimes; ++i) Frame();
        for (auto* zone : island.game->Runtime().Scenes().FindObjectsOfType<campfire::SlimeSpawnZone>())
            for (auto* s : zone->Slimes()) slimes.push_back(s);
        for (int i = 0; i < 60; ++i) Frame();  // the last jumps land
        return model.IsAttackActive() && model.ActiveSlimes() == kSlimes && static_cast<int>(slimes.size()) == kSlimes;
    }
};

// The island's frame with the wave on the way, one tap a frame; counters: the same frame before
// the wave, and the difference, the wave's own cost.
void BM_SixtySlimesWalkFlyAndAreTapped(benchmark::State& state) {
    SlimeWaveIsland w;
    if (!w.island.game->Runtime().Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    double baseline = 0.0;
    constexpr int kBaseline = 600;
    for (int i = 0; i < kBaseline; ++i) {
        const double before = ThreadCpuMicros();
        w.Frame();
        baseline += ThreadCpuMicros() - before;
    }
    baseline /= kBaseline;
    if (!w.StartWave()) {
        state.SkipWithError("sixty slimes did not come out");
        return;
    }
    auto& model = w.island.Get<campfire::MapSlimesModel>();
    double total = 0.0, worst = 0.0;
    std::int64_t frames = 0;
    std::size_t next = 0;
    // Every half second most of the wave has moved on: they walk (and fly), not only stand there.
    const auto positions = [&] {
        std::vector<glm::vec3> at;
        for (auto* slime : w.slimes) at.push_back(slime->Object().GetTransform().Position());
        return at;
    };
    std::vector<glm::vec3> lastPositions = positions();
    for (auto _ : state) {
        const double before = ThreadCpuMicros();
        if (auto* tap = w.slimes[next++ % w.slimes.size()]->Object().GetComponentInChildren<campfire::UnitTapSlime>(true)) tap->Clicked();
        w.Frame();
        const double cpu = ThreadCpuMicros() - before;
        total += cpu;
        worst = std::max(worst, cpu);
        if (++frames % 30 == 0) {
            const auto now = positions();
            int moved = 0;
            for (std::size_t i = 0; i < now.size(); ++i) moved += glm::distance(now[i], lastPositions[i]) > 0.01f;
            lastPositions = now;
            if (moved < kSlimes / 2) {
                state.SkipWithError("fewer than half the slimes moved in half a second");
                break;
            }
        }
    }
    if (model.ActiveSlimes() != kSlimes) state.SkipWithError("a slime left before the end of the measure");
    const double mean = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["meanCpuUs"] = mean;
    state.counters["worstCpuUs"] = worst;
    state.counters["islandBeforeUs"] = baseline;
    state.counters["waveCostUs"] = mean - baseline;
}
BENCHMARK(BM_SixtySlimesWalkFlyAndAreTapped)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The waves record written while sixty slimes are out: each entry refreshed from its unit and
// the document serialised; the second figure adds putting it on disk.
void BM_SaveOfALiveWaveOfSixty(benchmark::State& state) {
    SlimeWaveIsland w;
    if (!w.StartWave()) {
        state.SkipWithError("sixty slimes did not come out");
        return;
    }
    auto& saves = w.island.Get<campfire::LocalSaveManagerService>();
    // Outside a frame a write goes to disk at once: blocked, only the record and its text are timed.
    const bool toDisk = state.range(0) != 0;
    if (!toDisk) saves.BlockSaves();
    for (auto _ : state) {
        saves.Update<campfire::MapSlimesModelSave>();
        if (toDisk) saves.CommitPendingSaves();
    }
    saves.UnblockSaves();
    saves.Update<campfire::MapSlimesModelSave>();
    saves.CommitPendingSaves();
    const auto& entries = w.island.Get<campfire::MapSlimesModel>().SaveData->Attack.Slimes;
    const bool allValid = std::all_of(entries.begin(), entries.end(), [](const campfire::MapSlimeInfo& e) { return e.Validated; });
    if (static_cast<int>(entries.size()) != kSlimes || !allValid) state.SkipWithError("the record does not hold the sixty slimes");
    state.counters["documentBytes"] = static_cast<double>(saves.GetLocalSave("MapSlimesModelSave").size());
}
BENCHMARK(BM_SaveOfALiveWaveOfSixty)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
