// One frame of the island screen's HUD while rewards of all seven kinds fly at once (four
// particles each, sent again every half second): the game's frame update plus the canvas batch of the
// whole UI. CPU time per frame, the draw calls of that frame and the particles in the air.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BenchUiScreen.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Game.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"

#ifndef CAMPFIRE_CONTENT_DIR
#define CAMPFIRE_CONTENT_DIR "content"
#endif

namespace {

using campfire::eParticleAnimationType;

void BM_HudFrameWithSevenKindsOfRewardsFlying(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("campfire-hud-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    {
        campfire::Game game(
            campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        // Each frame waits for its worker tasks: the boot takes the same frames on a loaded machine.
        game.Runtime().SetLockstepWorkers(true);
        game.Start();
        for (int i = 0; i < 1200 && !game.StartSequenceFinished(); ++i) game.Tick(16667);
        auto& rt = game.Runtime();

        BenchUiScreen ui;
        auto& [font, sprites, renderer, screen, list] = ui;

        auto& signal = rt.Injection().Get<campfire::ShowHUDParticleAnimationSignal>();
        const eParticleAnimationType kinds[] = {
            eParticleAnimationType::SoftCurrency,    eParticleAnimationType::HardCurrency,
            eParticleAnimationType::Resource,        eParticleAnimationType::World_SoftCurrency,
            eParticleAnimationType::PickaxeCurrency, eParticleAnimationType::AdTicketCurrency,
            eParticleAnimationType::SpeedUpTokenCurrency};
        auto sendAll = [&] {
            for (auto kind : kinds)
                signal.Dispatch(campfire::HUDParticleAnimationParameters(kind, glm::vec3(270.f, 480.f, 0.f), 4, 0.f, 0.0, true,
                                                                          campfire::eResourceItem::Wood, nullptr));
        };
        auto items = rt.Scenes().FindObjectsOfType<campfire::HUDParticleAnimationItem>(true);
        if (!game.StartSequenceFinished() || items.empty()) {
            state.SkipWithError("the game never showed its HUD");
            engine::log::SetSink({});
            return;
        }
        if (state.range(0)) {
            // One volley first: particles must fly, and be drawn.
            sendAll();
            game.Tick(16667);
            int flying = 0;
            for (auto* item : items) flying += item->LiveParticles();
            list.Clear();
            engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
            if (flying == 0 || list.Vertices().empty()) {
                state.SkipWithError("no reward flew");
                engine::log::SetSink({});
                return;
            }
            for (int i = 0; i < 120; ++i) game.Tick(16667);  // all landed again
        }
        int frame = 0, drawCalls = 0, live = 0;
        for (auto _ : state) {
            if (state.range(0) && frame % 30 == 0) sendAll();
            ++frame;
            game.Tick(16667);
            list.Clear();
            engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
            renderer.BeginFrame(engine::Color::Black());
            renderer.Submit(list);
            renderer.EndFrame();
            drawCalls = renderer.LastFrameStats().drawCalls;
        }
        for (auto* item : rt.Scenes().FindObjectsOfType<campfire::HUDParticleAnimationItem>(true)) live += item->LiveParticles();
        state.counters["drawCalls"] = drawCalls;
        state.counters["particlesInFlight"] = live;
        state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    }
    std::filesystem::remove_all(data);
}
// Arg 0: the same frame with nothing flying, for comparison.
BENCHMARK(BM_HudFrameWithSevenKindsOfRewardsFlying)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
