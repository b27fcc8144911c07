// The headless game as `campfire --headless --accept-consent --seconds 3600` runs it: an hour of
// game time in 60 Hz frames, as fast as the machine goes, boot included, on a fresh data folder
// and on a save past the sales tutorial. The counters give game seconds per second of the
// process's CPU time and of wall time (the speed over real time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/Game.h"

#ifndef CAMPFIRE_TEST_DATA_DIR
#define CAMPFIRE_TEST_DATA_DIR "tests/data"
#endif

namespace {

constexpr double kGameSeconds = 3600.0;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* save)
        : path(std::filesystem::temp_directory_path() / ("campfire-headless-bench-" + std::to_string(::getpid()))) {
        Reset(save);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    void Reset(const char* save) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        if (save)
            std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / save, path,
                                  std::filesystem::copy_options::recursive);
    }
};

// Frames until `seconds` of game time have passed (or the island is up and settled when < 0).
bool Run(const std::filesystem::path& data, double seconds) {
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
    game.Runtime().SetLockstepWorkers(true);
    game.Start();
    bool island = false;
    if (seconds < 0) {
        for (int i = 0; i < 3000 && !island; ++i) {
            game.Tick(16667);
            island = game.StartSequenceFinished() && game.Runtime().Scenes().FindScene("Map_1");
        }
    } else {
        while (game.Runtime().Time().UnscaledTime() < seconds) game.Tick(16667);
        island = game.Runtime().Scenes().FindScene("Map_1") != nullptr;
    }
    game.Quit();
    return island;
}

void HeadlessHour(benchmark::State& state, const char* save) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    Folder folder(save);
    if (!Run(folder.path, -1)) {
        state.SkipWithError("the game never reached the playable island");
        engine::log::SetSink({});
        return;
    }
    double cpu = 0.0, wall = 0.0;
    bool island = true;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Reset(save);
        state.ResumeTiming();
        const double cpu0 = ProcessSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        island = Run(folder.path, kGameSeconds) && island;
        cpu += ProcessSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    if (!island) state.SkipWithError("the island was not open at the end of the hour");
    const double runs = static_cast<double>(state.iterations());
    state.counters["xRealTimeCpu"] = kGameSeconds * runs / cpu;
    state.counters["xRealTimeWall"] = kGameSeconds * runs / wall;
    engine::log::SetSink({});
}

void BM_HeadlessHourFromAFreshStart(benchmark::State& state) { HeadlessHour(state, nullptr); }
void BM_HeadlessHourFromSalesDone(benchmark::State& state) { HeadlessHour(state, "SalesDone"); }
BENCHMARK(BM_HeadlessHourFromAFreshStart)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HeadlessHourFromSalesDone)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
