// The gear preview's frame: the hero in his gear filmed into the 660x620 texture, with the
// island's own cameras off so only the preview is measured. Headless (what the game builds for
// it) and through GL ES (Mesa's software renderer under SDL_VIDEODRIVER=offscreen), where the
// texture's bytes are a counter and a reallocation is counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchIsland.h"
#include "bench/support/ThreadCpu.h"
#include "engine/render/Camera3D.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#ifdef CAMPFIRE_HAS_WINDOW
#include <GLES3/gl3.h>

#include "bench/support/BenchWindow.h"
#endif

namespace {

using campfire::GachaCharRenderController;

// Passed to BenchIsland by both benchmarks below, so the headless and the GL runs start from the
// same island.
constexpr int kLoadTicks = 4000;
constexpr int kSettleTicks = 30;

// Opens the preview with a cap, a shirt and trousers on, the island's cameras off.
GachaCharRenderController* Open(BenchIsland& island) {
    // The returned pointer refers to the island's own controller, so it must not outlive the
    // island.
    auto& controller = island.Get<GachaCharRenderController>();
    auto& gear = island.Get<campfire::GachaItemsModel>();
    // An id that yields no item is passed over, and the hero is then filmed without that piece.
    for (const char* id : {"cap_2", "shirt_1", "jeans_1"})
        if (auto* item = gear.AddNewItem(id)) gear.EquipItem(*item);
    // The gear is put on before the preview is opened, so the hero is dressed from his first
    // frame.
    controller.Init();
    // Cameras that render to a texture stay on, which spares the preview's own. With the others
    // left on, the draw counts and times would include the island.
    for (auto* camera : engine::render::RenderWorld::Of(island.game->Runtime()).Cameras())
        if (!camera->RendersToTexture()) camera->SetEnabled(false);
    island.game->Tick(16667);
    controller.dif = 3.f;  // turning, as under a drag
    return &controller;
}

// Times the render pass alone: the loop has no game tick, and the null backend takes the draws
// without a GPU.
void BM_GachaPreviewHeadless(benchmark::State& state) {
    BenchIsland island("campfire-gacha-preview-bench", kLoadTicks, kSettleTicks);
    auto* controller = Open(island);
    auto& world = engine::render::RenderWorld::Of(island.game->Runtime());
    engine::render::WorldRenderer renderer;
    engine::render::NullWorldBackend backend;
    int draws = 0;
    for (auto _ : state) {
        controller->dif = 3.f;
        const auto stats = renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, 0.f);
        // A pass without draws would look very fast, so it ends the benchmark with an error
        // instead of a good time.
        if (stats.drawCalls == 0) {
            state.SkipWithError("the preview drew nothing");
            break;
        }
        draws = std::max(draws, stats.drawCalls);
    }
    state.counters["drawCalls"] = draws;
}
BENCHMARK(BM_GachaPreviewHeadless)->Unit(benchmark::kMicrosecond);

#ifdef CAMPFIRE_HAS_WINDOW
// The same preview through a real GL context, with the texture's size watched from frame to frame.
void BM_GachaPreviewGles(benchmark::State& state) {
    // Set ahead of the window, because SDL picks its driver when video starts; a value already in
    // the environment wins.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BenchIsland island("campfire-gacha-preview-gles-bench", kLoadTicks, kSettleTicks);
    auto& rt = island.game->Runtime();
    auto* controller = Open(island);
    BenchWindow win(rt, 0);
    if (!win.Ready()) {
        state.SkipWithError(win.error.c_str());
        return;
    }
    auto& world = engine::render::RenderWorld::Of(rt);
    engine::render::WorldRenderer renderer;
    // One whole frame for the warm-up. The measured loop spells the same steps out because it has
    // to read the CPU clock between them.
    auto frame = [&] {
        win.renderer->BeginFrame(engine::Color{0.f, 0.f, 0.f, 1.f});
        const auto stats = renderer.Render(world, win.world, {540.f, 960.f}, win.renderer->ViewportSize(), 0.f);
        win.renderer->EndFrame();
        return stats;
    };
    for (int i = 0; i < 10; ++i) frame();
    glFinish();
    // Read after the warm-up, when the texture has been made. This is the baseline for counting
    // reallocations, so it must not be taken earlier; 0 means there is no texture.
    const std::size_t bytes = win.world.TargetBytes(controller->Canvas());
    if (bytes == 0) {
        state.SkipWithError("the preview's texture was not made");
        return;
    }
    double cpu = 0.0;
    int draws = 0, reallocations = 0;
    for (auto _ : state) {
        // Set again before each tick so that the hero keeps turning at the same rate and no frame
        // repeats a still pose.
        controller->dif = 3.f;
        // The tick does count in the benchmark's own time; renderCpuUs starts after it.
        island.game->Tick(16667);  // turns the hero; not measured below
        const double before = ThreadCpuMicros();
        win.renderer->BeginFrame(engine::Color{0.f, 0.f, 0.f, 1.f});
        const auto stats = renderer.Render(world, win.world, {540.f, 960.f}, win.renderer->ViewportSize(), 0.f);
        // Covers beginning the frame and rendering the world; ending the frame stays outside.
        cpu += ThreadCpuMicros() - before;
        win.renderer->EndFrame();
        // Tested after EndFrame, so the frame is closed even when the loop is left here.
        if (stats.drawCalls == 0) {
            state.SkipWithError("the preview drew nothing");
            break;
        }
        draws = std::max(draws, stats.drawCalls);
        // Compares sizes, so a texture made anew with the same byte count is not noticed.
        if (win.world.TargetBytes(controller->Canvas()) != bytes) ++reallocations;
        state.PauseTiming();
        // Drains GL outside the timer, so one frame's drawing does not slow the next.
        glFinish();
        state.ResumeTiming();
    }
    state.counters["renderCpuUs"] = cpu / std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["targetBytes"] = static_cast<double>(bytes);
    state.counters["reallocations"] = reallocations;
    state.counters["drawCalls"] = draws;
}
BENCHMARK(BM_GachaPreviewGles)->Unit(benchmark::kMicrosecond)->Iterations(300);
#endif

}  // namespace
