// One frame of the craft-upgrade tree window with a hundred nodes while a finger drags it
// round: the game's frame update plus the canvas batch of the whole UI. CPU time per frame and
// the draw calls of that frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/BenchUiScreen.h"
#include "core/tutorial/ITutorialProgress.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/upgrades/CraftUpgradesWindowRequest.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Game.h"
#include "ui/windows/WindowsService.h"

#ifndef CAMPFIRE_CONTENT_DIR
#define CAMPFIRE_CONTENT_DIR "content"
#endif
#ifndef CAMPFIRE_TEST_DATA_DIR
#define CAMPFIRE_TEST_DATA_DIR "tests/data"
#endif

namespace {

// A tree of a hundred nodes: the campfire spine and branches of boosts either side of it.
std::string HundredNodes() {
    const char* kinds[] = {"RefinerySpeedBoost", "SurvivorSpeedBoost", "HealBoost", "LootLuck"};
    std::string doc = "[";
    for (int i = 0; i < 100; ++i) {
        const int spine = i / 4;
        const bool onSpine = i % 4 == 0;
        const std::string id = "n" + std::to_string(i);
        const std::string parent = i == 0 ? "" : (onSpine ? "n" + std::to_string(i - 4) : "n" + std::to_string(spine * 4));
        const int x = onSpine ? 0 : (i % 4 == 1 ? -1 : (i % 4 == 2 ? 1 : 2));
        doc += std::string(i ? "," : "") + R"({"Type":")" + (onSpine ? "Campfire" : kinds[i % 4]) + R"(","Id":")" + id +
               R"(","ParentId":")" + parent + R"(","StartState":)" + (i == 0 ? "4" : "0") + R"(,"Level":)" + std::to_string(spine + 1) +
               R"(,"Parameter":5,"PositionX":)" + std::to_string(x) + R"(,"PositionY":)" + std::to_string(spine) +
               R"(,"Resources":{"Wood":10},"Currency":{"Soft":100}})";
    }
    return doc + "]";
}

void BM_CraftUpgradeTreeDraggedWithAHundredNodes(benchmark::State& state) {
    const auto base = std::filesystem::temp_directory_path() / ("campfire-tree-bench-" + std::to_string(::getpid()));
    const auto data = base / "data", content = base / "content";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    std::filesystem::copy(CAMPFIRE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // A new player's first tutorial shades the screen and takes every touch off its target: the
    // player who drags the tree has finished the tutorials.
    std::filesystem::create_directories(data);
    std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / "TutorialsDone", data, std::filesystem::copy_options::recursive);
    std::ofstream(content / "Json" / "CraftUpgrades.json") << HundredNodes();
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    {
        campfire::Game game(campfire::GameOptions{
            .contentDir = content, .contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        game.Runtime().SetLockstepWorkers(true);
        game.Start();
        for (int i = 0; i < 1200 && !game.StartSequenceFinished(); ++i) game.Tick(16667);
        auto& rt = game.Runtime();
        BenchUiScreen ui;
        auto& [font, sprites, renderer, screen, list] = ui;

        rt.Injection().Get<campfire::WindowsService>().RequestWindow(std::make_shared<campfire::CraftUpgradesWindowRequest>());
        for (int i = 0; i < 90; ++i) game.Tick(16667);
        auto* window = rt.Scenes().FindObjectOfType<campfire::CraftUpgradesWindow>();
        if (!window || window->Items().size() != 100) {
            state.SkipWithError("the tree window did not open with its hundred nodes");
            engine::log::SetSink({});
            return;
        }
        if (rt.Injection().Get<campfire::ITutorialProgress>().IsAnyTutorialRunning()) {
            state.SkipWithError("a tutorial runs over the tree window and takes the touches");
            engine::log::SetSink({});
            return;
        }
        using P = engine::input::PointerEvent;
        rt.Input().Push(P{P::Phase::Down, 0, 270.f, 500.f});
        game.Tick(16667);
        int frame = 0, drawCalls = 0, still = 0;
        glm::vec2 last = window->contentRoot ? window->contentRoot->anchoredPosition : glm::vec2(0.f);
        for (auto _ : state) {
            const float t = static_cast<float>(frame++) * 0.05f;
            // Up from the start and back, never below it: the tree's lower limit would hold it still.
            rt.Input().Push(P{P::Phase::Move, 0, 270.f + 200.f * std::sin(t), 500.f + 125.f * (1.f - std::cos(t * 0.7f))});
            game.Tick(16667);
            // The finger moves every frame: the tree follows (a frame at a limit may hold it).
            const glm::vec2 now = window->contentRoot ? window->contentRoot->anchoredPosition : last;
            still = now == last ? still + 1 : 0;
            last = now;
            if (still > 30) {
                state.SkipWithError("the drag stopped moving the tree");
                break;
            }
            list.Clear();
            engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
            renderer.BeginFrame(engine::Color::Black());
            renderer.Submit(list);
            renderer.EndFrame();
            drawCalls = renderer.LastFrameStats().drawCalls;
        }
        rt.Input().Push(P{P::Phase::Up, 0, 270.f, 500.f});
        game.Tick(16667);
        state.counters["drawCalls"] = drawCalls;
        state.counters["nodes"] = static_cast<double>(window->Items().size());
    }
    engine::log::SetSink({});
    std::filesystem::remove_all(base);
}
BENCHMARK(BM_CraftUpgradeTreeDraggedWithAHundredNodes)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
