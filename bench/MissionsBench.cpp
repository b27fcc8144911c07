// The active mission's counting: 100,000 resource events of a booted game routed through the
// model's event to the running gathering mission (goal: under 5 ms per batch in release).
#include <benchmark/benchmark.h>

#include "bench/support/BenchIsland.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

void BM_MissionEvents100k(benchmark::State& state) {
    BenchIsland island("campfire-missions-bench", BenchIsland::UntilStarted{});
    auto& missions = island.Get<campfire::MissionsModel>();
    auto& resources = island.Get<campfire::ResourcesModel>();
    campfire::AMission* mission = missions.ActiveMission();
    if (!mission || mission->MissionType() != campfire::eMissionType::CollectResources || mission->IsCompleted()) {
        state.SkipWithError("no running gathering mission");
        return;
    }
    const campfire::eResourceItem wood = mission->Config().ResourceType;
    for (auto _ : state) {
        state.PauseTiming();
        mission->Params().CurrentValue = 0;
        island.game->Tick(16667);  // the frame after the batch: its animations settle as in play
        state.ResumeTiming();
        for (int i = 0; i < 100000; ++i) resources.OnAddResource.Raise(wood, 1e-5, false);
        // Every event counted: the batch's sum stands in the mission's progress.
        if (mission->IsCompleted() || mission->Params().CurrentValue < 0.5f) {
            state.SkipWithError("the events did not reach the mission");
            break;
        }
    }
}
BENCHMARK(BM_MissionEvents100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
