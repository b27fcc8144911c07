// Boot to the end of the start sequence, headless, with the shipped content: a first start on a
// fresh data folder with the consent accepted as a scripted run accepts it (the process CPU it
// costs, the frames it takes at 60 Hz game time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/Game.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kMaxFrames = 2000;

// The frames to the end of the start sequence, or -1 when it never ends.
int Boot(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
    game.Runtime().SetLockstepWorkers(true);
    game.Start();
    int frames = 0;
    // The sequence waits on frames and on short pauses; count the CPU it costs.
    while (!game.StartSequenceFinished() && frames < kMaxFrames) {
        game.Tick(16667);
        ++frames;
    }
    // A fresh start opens the map's opening cutscene; a played one the island itself.
    const auto& scenes = game.Runtime().Scenes();
    const bool done = game.StartSequenceFinished() && (scenes.FindScene("Map_0_StartCutscene") || scenes.FindScene("Map_1"));
    game.Quit();
    return done ? frames : -1;
}

void BM_BootToEndOfStartSequence(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    const auto data = std::filesystem::temp_directory_path() / ("campfire-bench-" + std::to_string(::getpid()));
    if (Boot(data) < 0) {
        state.SkipWithError("the start sequence never finished with a map open");
        engine::log::SetSink({});
        return;
    }
    int frames = 0;
    for (auto _ : state) frames = Boot(data);
    if (frames < 0) state.SkipWithError("a boot never finished");
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
    engine::log::SetSink({});
}
BENCHMARK(BM_BootToEndOfStartSequence)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
