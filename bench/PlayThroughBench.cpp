// A new game played by the harness's scripted player, by taps alone, from an empty folder to the
// first boss beaten: its wall time, the game seconds it plays per real second, the peak resident
// memory, and what the resident memory grew from the first expedition to the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/ScriptedPlayer.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::testing::ScriptedPlayer;
using campfire::testing::TestGame;

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_PlayThrough(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("campfire-play-through-bench-" + std::to_string(::getpid()));
    double wall = 0, played = 0;
    long atExpedition = 0, atEnd = 0;
    bool finished = false;
    testsupport::LocalHttpServer page{200};  // online, as the test plays it
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        TestGame game(TestGame::Options::NewPlayer(folder, page.Url()));
        const auto start = std::chrono::steady_clock::now();
        game.Start();
        ScriptedPlayer player(game);
        while (!player.Finished() && player.Now() < 3600.0 && player.Faults().empty()) {
            player.Play();
            if (atExpedition == 0 && player.Met().firstExpedition >= 0) atExpedition = ResidentKb();
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played = player.Now();
        atEnd = ResidentKb();
        finished = player.Finished();
    }
    std::filesystem::remove_all(folder);
    if (!finished) state.SkipWithError("the player did not reach the end");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["wallS"] = wall;
    state.counters["gameSecondsPerSecond"] = wall > 0 ? played / wall : 0;
    state.counters["peakRssMb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["growthFromExpeditionMb"] = atExpedition > 0 ? static_cast<double>(atEnd - atExpedition) / 1024.0 : -1;
}
BENCHMARK(BM_PlayThrough)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
