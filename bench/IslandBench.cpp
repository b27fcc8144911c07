// The shipped island "Map_1", loaded as a player gets it: one frame (camera, models, scene update
// and render submission through the null world backend), the navigation mesh built at its load,
// a tap's ray cast into its colliders, and the tap choice over a full ray of hits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "bench/support/BenchIsland.h"
#include "game/Game.h"
#include "world/camera/CameraController.h"
#include "progression/tutorial/TutorialModel.h"
#include "world/camera/CameraClickModule.h"
#include "world/camera/IClickableObject.h"
#include "world/currencies/StorageModel.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjective.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

// A game on the island: the opening cutscene is played through once, then frames are measured.
struct Island : BenchIsland {
    Island() : BenchIsland("campfire-island-bench", 2000, 30) {}
};

void BM_IslandFrame(benchmark::State& state) {
    Island island;
    if (!island.game->Runtime().Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    engine::render::WorldRenderer renderer;
    engine::render::NullWorldBackend backend;
    auto& world = engine::render::RenderWorld::Of(island.game->Runtime());
    engine::render::WorldStats stats;
    float t = 0.f;
    for (auto _ : state) {
        island.game->Tick(16667);
        stats = renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, t += 1.f / 60.f);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_IslandNavMeshBuild(benchmark::State& state) {
    Island island;
    auto& runtime = island.game->Runtime();
    auto& nav = engine::nav::NavWorld::Of(runtime);
    for (auto _ : state) benchmark::DoNotOptimize(nav.BuildFromScenes(runtime.Scenes()));
    if (!nav.Mesh().Ready()) state.SkipWithError("no navigation mesh");
    state.counters["polygons"] = nav.Mesh().PolygonCount();
}
BENCHMARK(BM_IslandNavMeshBuild)->Unit(benchmark::kMillisecond);

// A walker's path from the east coast over the bridge, through the camp and the cleared logs to
// the temple's forest in the north-west, on the island's own mesh with every objective done.
// Each query is timed alone so the slowest ones show: the 99th percentile is the figure.
void BM_IslandPathAcross(benchmark::State& state) {
    Island island;
    auto& runtime = island.game->Runtime();
    auto& root = runtime.Injection();
    auto& objectives = root.Get<campfire::MapObjectivesModel>();
    for (int id = 1; id <= 3; ++id) {
        const auto* objective = objectives.GetObjective(id);
        if (!objective) break;
        for (const auto& c : objective->Require().Currency) root.Get<campfire::StorageModel>().Add(c.Type, c.Count);
        for (const auto& r : objective->Require().Resource) root.Get<campfire::ResourcesModel>().AddResource(r.Type, r.Count);
        root.Get<campfire::CompleteMapObjectiveSignal>().Dispatch(id);
    }
    auto& nav = engine::nav::NavWorld::Of(runtime);
    for (int i = 0; i < 100 && nav.Building(); ++i) island.game->Tick(16667);
    const glm::vec3 from{34.f, 0.f, 8.f}, to{-24.f, 0.f, 36.f};
    engine::nav::NavPath path;
    nav.Mesh().FindPath(from, to, path, 5.f);
    if (!path.Complete() || path.Length() < 70.f) {
        state.SkipWithError("no complete path across the island (are the objectives open?)");
        return;
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        nav.Mesh().FindPath(from, to, path, 5.f);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(path.corners.data());
        if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["max_us"] = micros.back();
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length_m"] = path.Length();
}
BENCHMARK(BM_IslandPathAcross)->Unit(benchmark::kMicrosecond);

// The rig's ray through the middle of the screen into every collider of the map, as a tap casts it.
void BM_IslandTapRaycast(benchmark::State& state) {
    Island island;
    auto* camera = island.game->Runtime().Scenes().FindObjectOfType<campfire::CameraController>();
    if (!camera) {
        state.SkipWithError("no camera rig");
        return;
    }
    const glm::vec2 middle = camera->Lens().screenSize * 0.5f;
    const float length = camera->GetCameraToGroundTargetDistance(middle) * 1.1f;
    campfire::ClickHit hits[campfire::CameraClickModule::RAYCAST_LIMIT];
    int count = 0;
    for (auto _ : state) {
        count = camera->Raycast(middle, length, ~0u, hits);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["colliders"] = static_cast<double>(engine::physics::PhysicsWorld::Of(island.game->Runtime()).ColliderCount());
    state.counters["hits"] = count;
}
BENCHMARK(BM_IslandTapRaycast)->Unit(benchmark::kMicrosecond);

struct Clickable : campfire::IClickableObject {
    explicit Clickable(int p) : p(p) {}
    int Priority() const override { return p; }
    void Clicked() override {}
    int p;
};

void BM_TapChoice(benchmark::State& state) {
    Clickable a(10), b(15), c(13);
    campfire::ClickHit hits[campfire::CameraClickModule::RAYCAST_LIMIT];
    for (int i = 0; i < campfire::CameraClickModule::RAYCAST_LIMIT; ++i)
        hits[i] = {nullptr, i % 3 == 0 ? &a : i % 3 == 1 ? &b : &c, 10.f - static_cast<float>(i)};
    for (auto _ : state) benchmark::DoNotOptimize(campfire::CameraClickModule::Choose(hits));
}
BENCHMARK(BM_TapChoice);

}  // namespace
