// The island's frame with its light map, fog and particles: the game's tick (scene update,
// particle simulation) and the world renderer's build and submission to the null backend with
// the camera's map passes, on the full map with a few particle systems burning. Counters give
// the draws and the passes the GPU would run each frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Camera3D.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "bench/support/BenchIsland.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

#ifdef CAMPFIRE_HAS_WINDOW
#include <GLES3/gl3.h>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/backend/sdl/GlesRenderer.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/WorldCanvasProjection.h"
#include "bench/support/BenchWindow.h"
#include "bench/support/WindowedFrame.h"
#endif

namespace {

struct Island : BenchIsland {
    Island() : BenchIsland("campfire-living-bench", 4000, 60) {}
};

void BM_LivingIslandFrame(benchmark::State& state) {
    Island island;
    auto& rt = island.game->Runtime();
    if (!rt.Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    auto& world = engine::render::RenderWorld::Of(rt);
    bool mapped = false;
    for (const auto* camera : world.Cameras()) mapped = mapped || !camera->features.empty();
    if (!mapped) {
        state.SkipWithError("no camera makes a light map");
        return;
    }
    // Embers over the fire and drops about the camp: `state.range(0)` systems of 40 particles.
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = rt.Scenes().CreateObject("Fx" + std::to_string(i));
        o.GetTransform().SetPosition({3.f + static_cast<float>(i % 4), 0.5f, static_cast<float>(i / 4)});
        auto& fx = o.AddComponent<engine::particles::ParticleSystem>();
        fx.settings.lifetime = 1.5f;
        fx.settings.emissionRate = 27.f;
        fx.settings.velocityJitter = {0.5f, 0.3f, 0.5f};
        fx.settings.maxParticles = 40;
        fx.materialName = i % 2 ? "particle_glow" : "particle";
        fx.Play();
    }
    for (int i = 0; i < 120; ++i) island.game->Tick(16667);

    engine::render::WorldRenderer renderer;
    engine::render::NullWorldBackend backend;
    engine::render::WorldStats stats;
    float t = 0.f;
    for (auto _ : state) {
        island.game->Tick(16667);
        stats = renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, t += 1.f / 60.f);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["gpuPasses"] = stats.passes;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    std::size_t particles = 0;
    for (const auto* s : world.ParticleSystems()) particles += s->Particles().size();
    state.counters["particles"] = static_cast<double>(particles);
}
BENCHMARK(BM_LivingIslandFrame)->Arg(0)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

#ifdef CAMPFIRE_HAS_WINDOW
// The whole picture of one frame as the window draws it, at 540×960 through OpenGL ES (under
// SDL_VIDEODRIVER=offscreen: Mesa's software renderer): the game's tick, the world with its
// map passes, the canvas on top, and the swap, waited for. Frames per second = 1e6 / time.
void BM_SoftwareFrame(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Island island;
    auto& rt = island.game->Runtime();
    if (!rt.Scenes().FindScene("Map_1")) {
        state.SkipWithError("the island did not load");
        return;
    }
    BenchWindow win(rt, 0);
    if (!win.Ready()) {
        state.SkipWithError(win.error.c_str());
        return;
    }
    {
        WindowedFrame frame(rt, *win.renderer, win.world);
        engine::render::WorldStats stats;
        float t = 0.f;
        for (auto _ : state) {
            island.game->Tick(16667);
            stats = frame.Draw(t += 1.f / 60.f);
            glFinish();
        }
        state.counters["gpuPasses"] = stats.passes;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

}  // namespace
