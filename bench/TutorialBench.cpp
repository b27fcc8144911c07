// The tutorial engine's costs: a script of 100 zero-length waits run from its start to its
// completion (saves written as a real tutorial writes them), a marker lookup among 1,000 live
// markers, and one island frame (update and the canvas batch of the whole UI) with a dialog,
// the shading and the pointer shown, next to the same frame without them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchUiScreen.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/Game.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/ITutorialScripts.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"

#ifndef CAMPFIRE_TEST_DATA_DIR
// Fallback when the build defines no path; being relative, it resolves against the working
// directory.
#define CAMPFIRE_TEST_DATA_DIR "tests/data"
#endif

namespace {

using campfire::eTutorials;

// Runs under the id of a real tutorial, so the model starts, saves and completes it like any
// other.
class HundredWaits : public campfire::TaggedTutorial<eTutorials::T2_ResourceSales> {
public:
    std::vector<std::unique_ptr<campfire::ATutorialStep>> Steps() override {
        std::vector<std::unique_ptr<campfire::ATutorialStep>> steps;
        // With no time to wait out, what remains is the engine's own cost of moving from step to
        // step.
        for (int i = 0; i < 100; ++i) steps.push_back(std::make_unique<campfire::WaitStep>(0.f));
        return steps;
    }
};

class BenchScripts : public campfire::ITutorialScripts {
public:
    // Every other id gets null, so this script is the only one the game can be given.
    std::unique_ptr<campfire::ATutorial> CreateTutorial(eTutorials id) override {
        return id == eTutorials::T2_ResourceSales ? std::make_unique<HundredWaits>() : nullptr;
    }
};

struct BootedIsland {
    std::filesystem::path data;
    std::shared_ptr<BenchScripts> scripts = std::make_shared<BenchScripts>();
    std::unique_ptr<campfire::Game> game;

    explicit BootedIsland(const char* name) {
        data = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
        // The copy below does not overwrite, so a file left from an earlier run would make it
        // throw.
        std::filesystem::remove_all(data);
        // On the island with every tutorial done, as the suite's games are.
        std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / "TutorialsDone", data, std::filesystem::copy_options::recursive);
        // Log output would otherwise be timed along with the work; the destructor puts the empty
        // sink back.
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        game = std::make_unique<campfire::Game>(
            campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        game->Runtime().SetLockstepWorkers(true);
        // Bound before Start, so whatever asks for scripts during the start sequence already gets
        // these. The member is declared before the game and therefore outlives it.
        game->Runtime().Injection().BindValue<campfire::ITutorialScripts>(*scripts, scripts);
        game->Start();
        for (int i = 0; i < 1200 && !game->StartSequenceFinished(); ++i) game->Tick(16667);
        for (int i = 0; i < 120; ++i) game->Tick(16667);  // the loading screen gone
    }
    ~BootedIsland() {
        // The game goes first, while its data folder still exists and the log is still silenced.
        game.reset();
        engine::log::SetSink({});
        std::filesystem::remove_all(data);
    }
};

void BM_HundredStepScriptOfZeroWaits(benchmark::State& state) {
    BootedIsland island("campfire-tutorial-bench-");
    auto& tutorials = island.game->Runtime().Injection().Get<campfire::TutorialModel>();
    for (auto _ : state) {
        state.PauseTiming();
        auto& done = tutorials.SaveData->CompletedTutorials;
        // The prepared save lists this tutorial as done, and each iteration adds it again.
        // Dropping the entry lets the next start run the script afresh, and the pause keeps this
        // out of the time.
        std::erase_if(done, [](const campfire::TutorialInfo& t) { return t.TutorialType == eTutorials::T2_ResourceSales; });
        state.ResumeTiming();
        // No frame is ticked in this loop, so all hundred steps have to finish inside this one
        // call.
        tutorials.StartTutorial(eTutorials::T2_ResourceSales);
    }
    // The entry was erased just before the last start, so finding the tutorial completed here
    // shows that the last run reached its end.
    if (!tutorials.IsTutorialCompleted(eTutorials::T2_ResourceSales)) state.SkipWithError("the script did not complete");
}
// Process CPU time also counts what other threads spend, not just the one running the loop.
BENCHMARK(BM_HundredStepScriptOfZeroWaits)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_MarkerLookupAmongAThousand(benchmark::State& state) {
    campfire::TutorialMarkerRegistry registry;
    std::vector<std::unique_ptr<campfire::TutorialMarker>> markers;
    for (int i = 0; i < 1000; ++i) {
        // Each marker is its own allocation, so the reference given to the registry stays valid
        // when the vector grows.
        auto& m = *markers.emplace_back(std::make_unique<campfire::TutorialMarker>());
        // Named before registering, so the registry sees the final name.
        m._marker = "Marker_" + std::to_string(i);
        registry.Register(m);
    }
    const std::string names[] = {"Marker_0", "Marker_500", "Marker_999", "Missing"};
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        // The mask cycles through the four names, three hits and one miss: i = 5 gives index 1,
        // "Marker_500". It works because four is a power of two.
        auto* marker = registry.Get(names[i++ & 3]);
        benchmark::DoNotOptimize(marker);
        // After 10 lookups this is 8, while the check below asks for (10 / 4) * 3 = 6, so an
        // unfinished round never fails it.
        found += marker != nullptr;
    }
    // Three of every four names are there: a lookup that finds nothing is timing nothing.
    if (found < (i / 4) * 3) state.SkipWithError("the registry did not find its markers");
    // The markers are destroyed before the registry, being declared after it, so they are taken
    // out while still alive.
    for (auto& m : markers) registry.Unregister(*m);
}
BENCHMARK(BM_MarkerLookupAmongAThousand)->Unit(benchmark::kNanosecond);

void BM_IslandFrameWithDialogShadingAndPointer(benchmark::State& state) {
    BootedIsland island("campfire-tutorial-frame-bench-");
    auto& rt = island.game->Runtime();
    BenchUiScreen ui;
    auto& utils = rt.Injection().Get<campfire::TutorialUtilsModel>();
    // Both args boot the same island, so the difference between their times is the cost of these
    // three elements.
    if (state.range(0)) {
        utils.ShowShading(true, false);
        utils.ShowPointer({270.f, 700.f, 0.f}, true, false, false);
        // The font and colour tags make the styled text part of the measured frame.
        utils.ShowLeftDialog("Send a survivor to <font=\"Headline-Bold\"><color=#41FF22>gather wood</color></font>!", true,
                             campfire::DialogCharacterInfo(campfire::eDialogCharacterType::OldSurvivor, 0));
        for (int i = 0; i < 120; ++i) island.game->Tick(16667);  // typed out, faded in
    }
    for (auto _ : state) {
        island.game->Tick(16667);
        // Without this the list would grow with each iteration, and the empty check below could
        // only catch the first frame.
        ui.list.Clear();
        engine::CanvasRenderer::Draw(rt.Scenes(), ui.list, ui.screen);
        if (ui.list.Vertices().empty()) {
            state.SkipWithError("the frame drew nothing");
            break;
        }
    }
    // The size of the last frame alone, as the list is cleared before each draw.
    state.counters["vertices"] = static_cast<double>(ui.list.Vertices().size());
}
// Arg 0: the same frame without the tutorial's presentation.
BENCHMARK(BM_IslandFrameWithDialogShadingAndPointer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
