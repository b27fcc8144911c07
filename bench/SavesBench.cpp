// The saves' worst moments on this machine's disk: the quit's save, which writes every record
// in one commit (against one frame's budget, 16.7 ms), and a start over each oversized record the
// boot caps to the configuration's sizes (boot to the playable island and 4 game seconds there,
// against 1 s). Release build; the data folder sits in the system's temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/saves/LocalSaveManagerService.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"
#include "tests/world/OversizedSaves.h"

#ifndef CAMPFIRE_TEST_DATA_DIR
#define CAMPFIRE_TEST_DATA_DIR "tests/data"
#endif

namespace {

namespace fs = std::filesystem;
constexpr int kMaxFrames = 3000;

bool Playable(campfire::Game& game) { return game.StartSequenceFinished() && game.Runtime().Scenes().FindScene("Map_1"); }

fs::path Folder(const std::string& what) {
    return fs::temp_directory_path() / ("campfire-saves-bench-" + what + "-" + std::to_string(::getpid()));
}

void Prepare(const fs::path& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy(fs::path(CAMPFIRE_TEST_DATA_DIR) / "SalesDone", data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Put(const fs::path& data, const std::string& record, const std::string& text) {
    std::ofstream(data / "QV" / "Saves" / (record + ".jsf"), std::ios::binary | std::ios::trunc)
        << engine::platform::TextEncoding::EncodeUtf16LeWithBom(text);
}

// Boots to the playable island, then `frames` more 60 Hz frames.
bool Play(campfire::Game& game, int frames) {
    game.Runtime().SetLockstepWorkers(true);
    game.Runtime().SetSkipUndrawn(true);
    game.Start();
    for (int i = 0; i < kMaxFrames && !Playable(game); ++i) game.Tick(campfire::Game::kStepMicros);
    if (!Playable(game)) return false;
    for (int i = 0; i < frames; ++i) game.Tick(campfire::Game::kStepMicros);
    return true;
}

std::size_t Bytes(const fs::path& saves, int& records) {
    std::size_t total = 0;
    records = 0;
    for (const auto& e : fs::directory_iterator(saves))
        if (e.path().extension() == ".jsf") {
            total += fs::file_size(e.path());
            ++records;
        }
    return total;
}

// The save of pause, focus loss and quit: every loaded record written in one commit (temporary
// files synced, renamed, the folder synced once), between two frames of play.
void BM_QuitSaveOfEveryRecordInOneCommit(benchmark::State& state) {
    const fs::path data = Folder("quit");
    Prepare(data);
    campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
    if (!Play(game, 120)) {
        state.SkipWithError("the island never became playable");
        return;
    }
    auto& saves = game.Runtime().Injection().Get<campfire::LocalSaveManagerService>();
    for (auto _ : state) {
        state.PauseTiming();
        game.Tick(campfire::Game::kStepMicros);  // a frame of play changes the timers again
        state.ResumeTiming();
        saves.UpdateAllLoadedSaves();
    }
    int records = 0;
    state.counters["bytes"] = static_cast<double>(Bytes(data / "QV" / "Saves", records));
    state.counters["records"] = records;
    game.Quit();
    fs::remove_all(data);
}
BENCHMARK(BM_QuitSaveOfEveryRecordInOneCommit)->Unit(benchmark::kMillisecond)->Iterations(200);

// A start over one oversized record: the record parsed, capped, the island up, 4 game seconds.
void BM_BootOverAnOversizedRecord(benchmark::State& state) {
    const auto cases = campfire::oversized_saves::OversizedSaves(static_cast<std::size_t>(state.range(1)));
    const auto& c = cases.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(c.what) + " x" + std::to_string(state.range(1)));
    const fs::path data = Folder("oversized");
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(data);
        Put(data, c.record, c.document);
        state.ResumeTiming();
        campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        if (!Play(game, 240)) state.SkipWithError("the island never became playable");
        game.Quit();
    }
    fs::remove_all(data);
}
BENCHMARK(BM_BootOverAnOversizedRecord)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {60000, 200000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same start over the prepared save alone, for comparison.
void BM_BootOverThePreparedSave(benchmark::State& state) {
    const fs::path data = Folder("prepared");
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(data);
        state.ResumeTiming();
        campfire::Game game(campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        if (!Play(game, 240)) state.SkipWithError("the island never became playable");
        game.Quit();
    }
    fs::remove_all(data);
}
BENCHMARK(BM_BootOverThePreparedSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
