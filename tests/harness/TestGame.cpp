#include "tests/harness/TestGame.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"

namespace campfire::testing {

namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("CAMPFIRE_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
    auto dir = root / ("game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestGame::TestGame(Options options) {
    _ownsDataDir = options.dataDir.empty();
    _dataDir = _ownsDataDir ? FreshFolder() : options.dataDir;
    _previousSink = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
        _log.push_back(std::string(engine::log::LevelName(level)) + ": " + std::string(line));
    });
    _game = std::make_unique<campfire::Game>(
        GameOptions{.contentDir = options.contentDir, .dataDir = _dataDir, .seed = options.seed, .configure = options.configure,
                    .acceptConsent = options.acceptConsent});
    _game->Runtime().SetLockstepWorkers(true);
}

TestGame::~TestGame() {
    _game.reset();
    engine::log::SetSink(std::move(_previousSink));
    if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

std::unique_ptr<TestGame> TestGame::Boot(Options options, double maxSeconds) {
    auto game = std::make_unique<TestGame>(std::move(options));
    game->Start();
    // Real time, as Advance counts it: a game paused during start-up still gives up.
    const double until = game->Game().Runtime().Time().UnscaledTime() + maxSeconds;
    while (!game->StartSequenceFinished() && game->Game().Runtime().Time().UnscaledTime() < until) game->Frame();
    return game;
}

void TestGame::Start() { _game->Start(); }

void TestGame::Frame() { _game->Tick(16667); }

void TestGame::Advance(double seconds) {
    const double until = _game->Runtime().Time().UnscaledTime() + seconds;
    while (_game->Runtime().Time().UnscaledTime() + 1e-9 < until) Frame();
}

void TestGame::MoveWallClock(double seconds) { _game->Runtime().WallClock().Advance(seconds); }

SavedDocument TestGame::SaveOnDisk(const std::string& name) const {
    auto bytes = engine::platform::FileSystem::ReadWholeFile(_dataDir / "QV" / "Saves" / (name + ".jsf"));
    if (!bytes) return {};
    return SavedDocument(engine::platform::TextEncoding::DecodeDocument(*bytes));
}

std::vector<std::string> TestGame::SaveDocumentsOnDisk() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(_dataDir / "QV" / "Saves", ec))
        if (e.path().extension() == ".jsf") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool TestGame::StartSequenceFinished() const { return _game->StartSequenceFinished(); }

bool TestGame::Logged(const std::string& fragment) const {
    for (const auto& l : _log)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace campfire::testing
