// Each shipped tutorial played through from its prepared save as the driver of the tests plays
// it (dialogs closed with two taps, each click step's marker tapped where its hand points),
// headless; the time is the run's CPU from the tutorial's start to its end or to the step that
// waits for a window the game does not have yet. The boot is not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "game/Game.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "survivors/SurvivorsModel.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "world/camera/CameraController.h"

#ifndef CAMPFIRE_TEST_DATA_DIR
#define CAMPFIRE_TEST_DATA_DIR "tests/data"
#endif

namespace {

using campfire::eTutorials;
constexpr std::int64_t kFrame = 16667;

struct Fixture {
    eTutorials tutorial;
    const char* data;
    std::function<void(engine::Runtime&)> start;
};

void ByHand(engine::Runtime& rt, eTutorials t) { rt.Injection().Get<campfire::TutorialModel>().StartTutorial(t); }

const Fixture kFixtures[] = {
    {eTutorials::T1_SurvivorsAssignment, nullptr, nullptr},
    {eTutorials::T2_ResourceSales, "SurvivorsAssignmentDone", [](engine::Runtime& rt) { ByHand(rt, eTutorials::T2_ResourceSales); }},
    {eTutorials::T3_CraftUpgrades, "CraftUpgradesTutorialWaits", [](engine::Runtime& rt) { ByHand(rt, eTutorials::T3_CraftUpgrades); }},
    {eTutorials::T4_SecondSurvivorAssignment, "SurvivorOneFreed", nullptr},
    {eTutorials::T5_NightZone, "NightZoneWaits",
     [](engine::Runtime& rt) { rt.Injection().Get<campfire::SurvivorsModel>().SetSurvivorDangerZoneStatus(0, true); }},
    {eTutorials::T6_FirstFight, "FirstFightWaits", [](engine::Runtime& rt) { ByHand(rt, eTutorials::T6_FirstFight); }},
    {eTutorials::T7_NextRegionInfo, "SurvivorFourFreed", nullptr},
    {eTutorials::T8_Gacha, "SurvivorTwoFreed", nullptr},
    {eTutorials::T9_RefineryIntroduction, "RefineryBuilt", nullptr},
    {eTutorials::T10_SlimesIntroduction, "SurvivorThreeFreed", nullptr},
    {eTutorials::T11_ShopIntroduction, "ShopTutorialWaits", [](engine::Runtime& rt) { ByHand(rt, eTutorials::T11_ShopIntroduction); }},
};

struct Island {
    std::filesystem::path data;
    std::unique_ptr<campfire::Game> game;

    explicit Island(const Fixture& f) {
        data = std::filesystem::temp_directory_path() / ("campfire-scripts-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (f.data) std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / f.data, data, std::filesystem::copy_options::recursive);
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        game = std::make_unique<campfire::Game>(
            campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        game->Runtime().SetLockstepWorkers(true);
        game->Start();
        for (int i = 0; i < 1200 && !game->StartSequenceFinished(); ++i) game->Tick(kFrame);
    }
    ~Island() {
        game.reset();
        engine::log::SetSink({});
        std::filesystem::remove_all(data);
    }
    void Tap(glm::vec2 at) {
        using P = engine::input::PointerEvent;
        auto& input = game->Runtime().Input();
        input.Push(P{P::Phase::Down, 0, at.x, at.y});
        game->Tick(kFrame);
        input.Push(P{P::Phase::Up, 0, at.x, at.y});
        game->Tick(kFrame);
        game->Tick(kFrame);
    }
    void TapMarker(campfire::TutorialMarker& marker) {
        auto& rt = game->Runtime();
        engine::UiNode node;
        if (engine::UiWalker::Locate(marker.PointerTransform().Owner(), rt.UiEvents().Screen(), node)) {
            const auto r = node.toScreen.Bounds(node.rect);
            Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
            return;
        }
        auto& camera = rt.Injection().Get<campfire::CameraController>();
        const glm::vec3 s = camera.WorldToScreen(marker.Object().GetTransform().Position() + glm::vec3(0.f, 0.85f, 0.f));
        const float toCanvas = 540.f / std::max(1.f, camera.Lens().screenSize.x);
        Tap({s.x * toCanvas, s.y * toCanvas});
    }
    // Plays the running tutorial; false when a step stood still for 12 s.
    bool Play(eTutorials id) {
        auto& rt = game->Runtime();
        auto& tutorials = rt.Injection().Get<campfire::TutorialModel>();
        auto& utils = rt.Injection().Get<campfire::TutorialUtilsModel>();
        auto& markers = rt.Injection().Get<campfire::TutorialMarkerRegistry>();
        campfire::ATutorialStep* acted = nullptr;
        campfire::ATutorialStep* watched = nullptr;
        int still = 0;
        while (!tutorials.IsTutorialCompleted(id)) {
            campfire::ATutorial* running = tutorials.CurrentTutorial();
            if (!running) return false;
            campfire::ATutorialStep* step = running->CurrentStep();
            if (step != watched) watched = step, still = 0;
            if (step && step != acted) {
                if (dynamic_cast<campfire::DialogTutorialStep*>(step)) {
                    const bool shown = (utils.LeftDialog() && utils.LeftDialog()->Object().ActiveInHierarchy()) ||
                                       (utils.RightDialog() && utils.RightDialog()->Object().ActiveInHierarchy());
                    if (shown) {
                        acted = step;
                        Tap({270.f, 480.f});
                        Tap({270.f, 480.f});
                        continue;
                    }
                } else if (auto* click = dynamic_cast<campfire::ClickOnButtonStep*>(step)) {
                    if (auto* marker = markers.Get(click->MarkerType()); marker && utils.Pointer() && utils.Pointer()->Object().ActiveInHierarchy()) {
                        acted = step;
                        TapMarker(*marker);
                        continue;
                    }
                }
            }
            if (++still > 12 * 60) return false;
            game->Tick(kFrame);
        }
        return true;
    }
};

void BM_TutorialRunFromItsSave(benchmark::State& state) {
    const Fixture& f = kFixtures[state.range(0)];
    bool completed = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto island = std::make_unique<Island>(f);
        auto& rt = island->game->Runtime();
        if (f.start) f.start(rt);
        island->game->Tick(kFrame);
        auto& tutorials = rt.Injection().Get<campfire::TutorialModel>();
        if (!tutorials.IsTutorialActive(f.tutorial)) {
            state.SkipWithError("the tutorial did not start");
            break;
        }
        state.ResumeTiming();
        completed = island->Play(f.tutorial);
        state.PauseTiming();
        island.reset();
        state.ResumeTiming();
        // A run that stood still timed a stall, not the tutorial.
        if (!completed) {
            state.SkipWithError("the tutorial stood still before its end");
            break;
        }
    }
    state.counters["completed"] = completed ? 1 : 0;
    state.SetLabel("T" + std::to_string(static_cast<int>(f.tutorial)));
}
BENCHMARK(BM_TutorialRunFromItsSave)->DenseRange(0, 10)->Iterations(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
