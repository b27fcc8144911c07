// The headless game as `campfire --headless --accept-consent --seconds 3600 [--speed K]` runs it:
// an hour of game time in the frames of --speed 1 and of the highest speed (each run as 60 Hz
// steps), as fast as the machine goes, boot included, on a fresh data folder and on a save past
// the sales tutorial. The counters give game seconds per second of the process's CPU time and of
// wall time (the speed over real time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/time/Clock.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/Game.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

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
    explicit Folder(const char* save, const char* over = nullptr)
        : path(std::filesystem::temp_directory_path() / ("campfire-headless-bench-" + std::to_string(::getpid()))) {
        Reset(save, over);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    void Reset(const char* save, const char* over = nullptr) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        for (const char* s : {save, over})
            if (s)
                std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / s, path,
                                      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

// Frames until `seconds` of game time have passed (or the island is up and settled when < 0).
bool Run(const std::filesystem::path& data, double seconds, std::int64_t frame = campfire::Game::kStepMicros) {
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
    game.Runtime().SetLockstepWorkers(true);
    game.Runtime().SetSkipUndrawn(true);  // as the game's own runs do
    game.Start();
    bool island = false;
    if (seconds < 0) {
        for (int i = 0; i < 3000 && !island; ++i) {
            game.Tick(16667);
            island = game.StartSequenceFinished() && game.Runtime().Scenes().FindScene("Map_1");
        }
    } else {
        while (game.Runtime().Time().UnscaledTime() < seconds) game.Tick(frame);
        island = game.Runtime().Scenes().FindScene("Map_1") != nullptr;
    }
    game.Quit();
    return island;
}

void HeadlessHour(benchmark::State& state, const char* save, double speed = 1.0) {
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
        island = Run(folder.path, kGameSeconds, campfire::Game::HeadlessFrameMicros(speed)) && island;
        cpu += ProcessSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    if (!island) state.SkipWithError("the island was not open at the end of the hour");
    const double runs = static_cast<double>(state.iterations());
    state.counters["xRealTimeCpu"] = kGameSeconds * runs / cpu;
    state.counters["xRealTimeWall"] = kGameSeconds * runs / wall;
    engine::log::SetSink({});
}

// The same game at any speed, for a whole hour: the prepared save of three freed survivors, the
// first sent to the wood, then an hour of game time in the frames of --speed K (the wall clock
// held still). The counters give the wood and coins the hour ends with, which every speed must
// share, and the speed over real time.
void BM_SurvivorHourAtSpeed(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    const double speed = static_cast<double>(state.range(0));
    Folder folder("OnTheIsland", "SurvivorsUnlocked");
    double wood = 0.0, coins = 0.0, wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Reset("OnTheIsland", "SurvivorsUnlocked");
        campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = folder.path, .acceptConsent = true});
        game.Runtime().SetLockstepWorkers(true);
        game.Runtime().WallClock().Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
        game.Start();
        while (game.Runtime().Time().UnscaledTime() < 12.0) game.Tick(campfire::Game::kStepMicros);
        auto& injection = game.Runtime().Injection();
        auto* survivor = injection.Get<campfire::SurvivorsModel>().GetSurvivor(0);
        auto* raw = injection.Get<campfire::ResourcesModel>().GetRawResource(campfire::eResourceItem::Wood);
        if (!survivor || !raw) {
            state.SkipWithError("no survivor 0 or no wood on the island");
            break;
        }
        injection.Get<campfire::SurvivorAssignSignal>().Dispatch(survivor, raw);
        state.ResumeTiming();
        const auto wall0 = std::chrono::steady_clock::now();
        const std::int64_t frames = static_cast<std::int64_t>(kGameSeconds * 60.0) / state.range(0);
        for (std::int64_t i = 0; i < frames; ++i) game.Tick(campfire::Game::HeadlessFrameMicros(speed));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.PauseTiming();
        wood = injection.Get<campfire::ResourcesModel>().ResourceAmount(campfire::eResourceItem::Wood);
        coins = injection.Get<campfire::StorageModel>().Peek(campfire::eStorageItem::Soft);
        game.Quit();
        state.ResumeTiming();
    }
    state.counters["wood"] = wood;
    state.counters["coins"] = coins;
    state.counters["xRealTimeWall"] = wall > 0.0 ? kGameSeconds * static_cast<double>(state.iterations()) / wall : 0.0;
    engine::log::SetSink({});
}
BENCHMARK(BM_SurvivorHourAtSpeed)->Arg(1)->Arg(10)->Arg(60)->Arg(250)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_HeadlessHourFromAFreshStart(benchmark::State& state) { HeadlessHour(state, nullptr); }
void BM_HeadlessHourFromSalesDone(benchmark::State& state) { HeadlessHour(state, "SalesDone"); }
void BM_HeadlessHourFromSalesDoneAtTopSpeed(benchmark::State& state) {
    HeadlessHour(state, "SalesDone", campfire::Game::kMaxSpeed);
}
BENCHMARK(BM_HeadlessHourFromAFreshStart)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HeadlessHourFromSalesDone)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HeadlessHourFromSalesDoneAtTopSpeed)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
