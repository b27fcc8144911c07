// Boot to the end of the start sequence, headless, with the shipped content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/Game.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

void BM_BootToEndOfStartSequence(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    const auto data = std::filesystem::temp_directory_path() / ("campfire-bench-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        campfire::Game game(campfire::GameOptions{.dataDir = data});
        game.Runtime().SetLockstepWorkers(true);
        game.Start();
        frames = 0;
        // The sequence waits on frames and on 0.15 s pauses; count the CPU it costs.
        do {
            game.Tick(16667);
            ++frames;
        } while (!game.StartSequenceFinished() && frames < 2000);
        game.Quit();
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
    engine::log::SetSink({});
}
BENCHMARK(BM_BootToEndOfStartSequence)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
