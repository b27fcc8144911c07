// Thirty survivor units on Map_1 in the whole headless game: twenty hauling wood (their trees,
// deposit searches, paths, deposits, storage and processing bars), ten asleep at the fire. The
// game's own frame with them, CPU per frame (mean and worst), all the process's threads' CPU per
// frame, and the speed over real time of the headless game running them frame after frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/support/BenchIsland.h"
#include "bench/support/SurvivorOnRing.h"
#include "bench/support/ThreadCpu.h"
#include "config/eFacilityType.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitsModel.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/resources/ResourcesModel.h"

namespace {

constexpr int kSurvivors = 30;
constexpr int kWorkers = 20;

// Survivors 0-3 on wood, 4 and 5 unassigned; units of those six templates, five of each, round
// the campfire. Units of one template share their survivor's record, as a second unit would.
struct ThirtySurvivors {
    BenchIsland island{"campfire-idle-loop-bench", 4000, 60};
    std::vector<campfire::Unit*> units;
    std::string error;

    bool Build() {
        auto& rt = island.game->Runtime();
        if (!rt.Scenes().FindScene("Map_1")) return Fail("the island did not load");
        auto& survivors = island.Get<campfire::SurvivorsModel>();
        auto& resources = island.Get<campfire::ResourcesModel>();
        for (int id = 1; id < 6; ++id) survivors.UnlockSurvivor(id, false);
        for (int i = 0; i < 5; ++i) island.game->Tick(16667);
        for (int id = 0; id < 4; ++id)
            island.Get<campfire::SurvivorAssignSignal>().Dispatch(survivors.GetSurvivor(id), resources.GetRawResource(campfire::eResourceItem::Wood));
        const auto* campfire = island.Get<campfire::MapFacilitiesModel>().GetFacility(campfire::eFacilityType::CampFire);
        if (!campfire) return Fail("no campfire");
        auto& pool = island.Get<campfire::IPoolService>();
        for (auto* u : island.Get<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Survivor)) units.push_back(u);
        for (int i = 0; static_cast<int>(units.size()) < kSurvivors && i < 200; ++i) {
            // Workers first: survivors 0-3 until twenty units work, then 4 and 5.
            int working = 0;
            for (auto* u : units) working += u->ConfigID < 4 ? 1 : 0;
            const int id = working < kWorkers ? i % 4 : 4 + i % 2;
            std::string why;
            auto* unit = SurvivorOnRing(rt, pool, campfire->Position(), i, id, why);
            if (!why.empty()) return Fail(why);
            if (unit) units.push_back(unit);
        }
        if (static_cast<int>(units.size()) != kSurvivors) return Fail("thirty survivors did not get onto the island");
        return true;
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    static bool Gathering(campfire::Unit* u) {
        auto* load = dynamic_cast<campfire::UnitResourcesSurvivor*>(u->Controllers().Resources);
        return load && load->IsCollectingResource();
    }
};

void BM_ThirtySurvivorsWorkingAndRestingOnMap1(benchmark::State& state) {
    ThirtySurvivors field;
    if (!field.Build()) {
        state.SkipWithError(field.error.c_str());
        return;
    }
    // The work it names, before timing: within half a minute wood is stored and units gather.
    auto& resources = field.island.Get<campfire::ResourcesModel>();
    int gatheredAtOnce = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        field.island.game->Tick(16667);
        int n = 0;
        for (auto* u : field.units) n += ThirtySurvivors::Gathering(u) ? 1 : 0;
        gatheredAtOnce = std::max(gatheredAtOnce, n);
    }
    if (resources.ResourceAmount(campfire::eResourceItem::Wood) <= 0 || gatheredAtOnce < 5) {
        state.SkipWithError("the survivors do not haul");
        return;
    }
    // Without the documents' writes (their commits are handed to the writer thread, which puts
    // them down and syncs them) the rest of the frame shows apart.
    auto& saves = field.island.Get<campfire::LocalSaveManagerService>();
    if (state.range(0) == 0) saves.BlockSaves();
    saves.CommitPendingSaves();
    double worst = 0.0, total = 0.0;
    std::int64_t frames = 0;
    std::vector<double> cpus;
    cpus.reserve(static_cast<std::size_t>(state.max_iterations));
    const auto wallStart = std::chrono::steady_clock::now();
    const double processStart = ProcessCpuMicros();
    for (auto _ : state) {
        const double before = ThreadCpuMicros();
        field.island.game->Tick(16667);
        const double cpu = ThreadCpuMicros() - before;
        worst = std::max(worst, cpu);
        total += cpu;
        ++frames;
        cpus.push_back(cpu);
    }
    // The writes still queued belong to the frames measured.
    saves.CommitPendingSaves();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double process = ProcessCpuMicros() - processStart;
    state.counters["meanCpuUs"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["worstCpuUs"] = worst;
    // Every thread's CPU for a frame: the save writer's share, which the frame no longer waits for.
    state.counters["processCpuUsPerFrame"] = frames ? process / static_cast<double>(frames) : 0.0;
    if (!cpus.empty()) {
        std::sort(cpus.begin(), cpus.end());
        state.counters["p99CpuUs"] = cpus[cpus.size() * 99 / 100];
    }
    state.counters["gatheringAtOnce"] = gatheredAtOnce;
    // Game seconds per wall second of the frames above: the headless game's speed over real time.
    state.counters["timesRealTime"] = wall > 0 ? static_cast<double>(frames) / 60.0 / wall : 0.0;
}
BENCHMARK(BM_ThirtySurvivorsWorkingAndRestingOnMap1)->ArgName("savesWritten")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(7200);

}  // namespace
