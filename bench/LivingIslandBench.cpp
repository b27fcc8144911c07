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
#include "engine/render/Camera3D.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace {

struct Island {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("campfire-living-bench-" + std::to_string(::getpid()));
    std::unique_ptr<campfire::Game> game;

    Island() {
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        std::filesystem::remove_all(data);
        game = std::make_unique<campfire::Game>(campfire::GameOptions{.dataDir = data, .acceptConsent = true});
        game->Runtime().SetLockstepWorkers(true);
        game->Start();
        for (int i = 0; i < 4000 && !game->Runtime().Scenes().FindScene("Map_1"); ++i) game->Tick(16667);
        for (int i = 0; i < 60; ++i) game->Tick(16667);
    }
    ~Island() {
        game->Quit();
        game.reset();
        std::filesystem::remove_all(data);
        engine::log::SetSink({});
    }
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

}  // namespace
