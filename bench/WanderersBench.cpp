// Thirty wanderers on Map_1: their own frame (behaviour trees, walks along navigation paths, the
// path and distance queries of their wander tree), on the island's real mesh with nothing else
// in the scene; and, with a window, the whole island frame with them and their bars drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "bench/support/BenchIsland.h"
#include "bench/support/ThreadCpu.h"
#include "bench/support/UnitLookups.h"
#include "core/contexts/GameBindings.h"
#include "core/pools/PoolService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/ShaderSource.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/GameSubsystems.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/debug/UnitsDebugSpawn.h"
#include "units/healthbars/HealthbarController.h"

#ifdef CAMPFIRE_HAS_WINDOW
#include <GLES3/gl3.h>
#include <cstdlib>

#include "bench/support/BenchWindow.h"
#include "bench/support/WindowedFrame.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlWindow.h"
#endif

namespace {

constexpr int kWanderers = 30;

// A runtime of its own holding only the wanderers, walking the mesh built from the loaded
// island's scenes.
struct WandererField {
    BenchIsland island{"campfire-wanderers-bench", 4000, 30};
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<campfire::UnitsModel> units = std::make_shared<campfire::UnitsModel>();
    std::shared_ptr<campfire::UnitBehaviourTrees> trees;
    std::shared_ptr<campfire::GameBindings> bindings = std::make_shared<campfire::GameBindings>();
    std::vector<campfire::Unit*> wanderers;
    std::atomic<int> invalidPaths{0};

    bool Build() {
        if (!island.game->Runtime().Scenes().FindScene("Map_1")) return false;
        rt = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.contentRoot = campfire::Game::DefaultContentDir(), .seed = 7, .workerThreads = 1});
        campfire::RegisterGameSubsystems(*bindings, rt->Components());
        rt->Components().Register<campfire::PoolService>("PoolService");
        rt->Injection().BindValue<campfire::UnitsModel>(*units, units);
        BindUnitLookups(*rt);
        trees = std::make_shared<campfire::UnitBehaviourTrees>(rt->GetAssets());
        campfire::RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<campfire::UnitBehaviourTrees>(*trees, trees);
        auto& nav = engine::nav::NavWorld::Of(*rt);
        if (!nav.BuildFromScenes(island.game->Runtime().Scenes())) return false;
        engine::log::SetSink([this](engine::log::Level, std::string_view text) {
            if (text.find("Invalid path") != std::string_view::npos) ++invalidPaths;
        });
        auto& pool = rt->Scenes().CreateObject("Pool").AddComponent<campfire::PoolService>();
        auto tmpl = rt->GetAssets().LoadTemplate("Templates", campfire::UnitsDebugSpawn::kTemplate);
        if (!tmpl) return false;
        const auto& mesh = nav.Mesh();
        const auto anchor = mesh.NearestPoint(campfire::UnitsDebugSpawn::kCenter, 9.f);
        if (!anchor) return false;
        engine::Random random(11);
        for (int tries = 0; static_cast<int>(wanderers.size()) < kWanderers && tries < 2000; ++tries) {
            const float a = random.Range(0.f, 6.2831853f), d = 9.f * std::sqrt(random.Range(0.f, 1.f));
            const auto at = mesh.NearestPoint(campfire::UnitsDebugSpawn::kCenter + glm::vec3(std::cos(a) * d, 0.f, std::sin(a) * d), 2.f);
            if (!at || !mesh.Reachable(*anchor, *at)) continue;
            auto* unit = pool.GetOrCreateObjectComponent<campfire::Unit>(tmpl, true);
            if (!unit) return false;
            unit->OverrideID(campfire::UnitsDebugSpawn::kFirstID + static_cast<int>(wanderers.size()));
            unit->Object().GetTransform().SetPosition(*at);
            unit->InitUnit();
            wanderers.push_back(unit);
        }
        return static_cast<int>(wanderers.size()) == kWanderers;
    }
    ~WandererField() {
        wanderers.clear();
        rt.reset();
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
    }
};

void BM_ThirtyWanderersOnMap1(benchmark::State& state) {
    WandererField field;
    if (!field.Build()) {
        state.SkipWithError("thirty wanderers did not get onto the island");
        return;
    }
    // The work it names, before timing: every tree runs, and in ten seconds each has walked.
    std::vector<glm::vec3> last;
    std::vector<float> walked(field.wanderers.size(), 0.f);
    for (auto* u : field.wanderers) last.push_back(u->Position());
    for (int frame = 0; frame < 600; ++frame) {
        field.rt->Tick(16667);
        for (std::size_t i = 0; i < field.wanderers.size(); ++i) {
            walked[i] += glm::distance(last[i], field.wanderers[i]->Position());
            last[i] = field.wanderers[i]->Position();
        }
    }
    for (std::size_t i = 0; i < field.wanderers.size(); ++i) {
        auto* brain = field.wanderers[i]->Object().GetComponent<campfire::UnitBehaviorTree>();
        if (!brain || !brain->IsRunning() || walked[i] < 1.f) {
            state.SkipWithError("a wanderer does not wander");
            return;
        }
    }
    if (field.invalidPaths > 0) {
        state.SkipWithError("a wanderer found no path");
        return;
    }
    double worst = 0.0, total = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double before = ThreadCpuMicros();
        field.rt->Tick(16667);
        const double cpu = ThreadCpuMicros() - before;
        worst = std::max(worst, cpu);
        total += cpu;
        ++frames;
    }
    state.counters["meanCpuUs"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["worstCpuUs"] = worst;
    state.counters["invalidPaths"] = field.invalidPaths.load();
}
BENCHMARK(BM_ThirtyWanderersOnMap1)->Unit(benchmark::kMicrosecond)->Iterations(20000);

#ifdef CAMPFIRE_HAS_WINDOW
// The island as the window draws it, at 540x960 through OpenGL ES under SDL's offscreen driver,
// with thirty wanderers, their bars up and labels popping: the main thread's CPU per frame.
// Where the GL is Mesa's software rasteriser, GALLIUM_NOOP=1 drops the rasteriser's work and
// leaves the game's own drawing with the GL calls, what a frame costs where a GPU draws.
void BM_IslandWindowedFrameWithThirtyWanderers(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BenchIsland island("campfire-wanderers-window-bench", 4000, 60);
    auto& rt = island.game->Runtime();
    if (!rt.Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    // A game built without its debug tools binds no spawner: the bench makes its own.
    std::optional<campfire::UnitsDebugSpawn> ownSpawn;
    auto* bound = rt.Injection().TryGet<campfire::UnitsDebugSpawn>();
    if (!bound) bound = &ownSpawn.emplace(rt.Injection());
    auto& spawn = *bound;
    const std::size_t made = spawn.SpawnWanderers(kWanderers).size();
    spawn.ShowWidgets(state.range(0) != 0);
    for (int i = 0; i < 60; ++i) island.game->Tick(16667);
    int bars = 0;
    for (auto* u : spawn.Wanderers())
        if (auto* bar = u->Object().GetComponentInChildren<campfire::HealthbarController>(true); bar && bar->Visible()) ++bars;
    if (made != kWanderers || (state.range(0) != 0 && bars != kWanderers)) {
        state.SkipWithError("thirty wanderers with their bars did not show");
        return;
    }
    BenchWindow win(rt, 0);
    if (!win.Ready()) {
        state.SkipWithError(win.error.c_str());
        return;
    }
    {
        WindowedFrame frame(rt, *win.renderer, win.world);
        float t = 0.f;
        for (int i = 0; i < 30; ++i) frame.Draw(t += 1.f / 60.f);
        glFinish();
        double worst = 0.0;
        double tickCpu = 0.0;
        double drawCpu = 0.0;
        for (auto _ : state) {
            const double before = ThreadCpuMicros();
            island.game->Tick(16667);
            const double ticked = ThreadCpuMicros();
            frame.Draw(t += 1.f / 60.f);
            const double drawn = ThreadCpuMicros();
            tickCpu += ticked - before;
            drawCpu += drawn - ticked;
            worst = std::max(worst, drawn - before);
            // The GPU's work (a software rasteriser here) is waited for outside the timing.
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
        // The game's own frame apart from the drawing, which the software rasteriser here inflates.
        const double frames = std::max<double>(1.0, static_cast<double>(state.iterations()));
        state.counters["tickCpuUs"] = tickCpu / frames;
        state.counters["drawCpuUs"] = drawCpu / frames;
        state.counters["worstCpuUs"] = worst;
        state.counters["bars"] = bars;
    }
}
BENCHMARK(BM_IslandWindowedFrameWithThirtyWanderers)->ArgName("barsShown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
#endif

}  // namespace
