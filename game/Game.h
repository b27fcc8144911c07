#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
class SpriteLibrary;
namespace platform {
class DataFolder;
}
}  // namespace engine

namespace campfire {

class GameBindings;

struct GameOptions {
    std::filesystem::path contentDir;  // empty: the shipped content folder
    // Documents here take the place of the content folder's (tests and benchmarks: the
    // connectivity probe on loopback).
    std::filesystem::path contentOverlay;
    std::filesystem::path dataDir;     // empty: the persistent data folder of this user
    std::uint64_t seed = 0x5eed;
    // Extra bindings after every subsystem's (tests add their own records and commands).
    std::function<void(GameBindings&)> configure;
    // Confirms the consent screen by itself on a first start (scripted and test runs).
    bool acceptConsent = false;
    // Scripted runs (builds with debug tools only): windows of these class names opened at their
    // game seconds (debug requests), the campfire upgrade asked for at these game seconds, console
    // lines at theirs.
    std::vector<std::pair<std::string, double>> openWindows;
    std::vector<double> upgradeCampfireAt;
    std::vector<std::pair<double, std::string>> consoleLines;
};

// One running game, the same for the window, the headless run and the tests: the runtime with
// every subsystem registered, started from the loader scene.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The longest step of game time: one 60 Hz frame. A longer frame runs as several equal steps,
    // so what happens in an hour of play does not depend on how the hour was cut into frames.
    static constexpr std::int64_t kStepMicros = 16667;
    // How much faster than real time a run may go (--speed), and the game time of one headless
    // frame at a speed (one 60 Hz frame of real time, at least 1 us).
    static constexpr double kMinSpeed = 0.0001;
    static constexpr double kMaxSpeed = 250.0;
    static std::int64_t HeadlessFrameMicros(double speed);

    // Opens "Main_Loader"; it takes effect on the first frame.
    void Start();
    // One frame of `unscaledMicros` real time, in steps of at most kStepMicros.
    void Tick(std::int64_t unscaledMicros);
    // Exactly one step however long (tests and tools that want coarse steps).
    void Step(std::int64_t unscaledMicros);
    // Drawn once per frame, after its last step (a window's drawing).
    void SetRenderHook(std::function<void()> hook);

    void Focus(bool hasFocus);
    void Pause(bool paused);
    // The application quits: every loaded record is written.
    void Quit();

    // The start sequence ran its last step.
    bool StartSequenceFinished() const;
    // The loading screen's bar, 0..1; 1 once there is none.
    float LoadingProgress() const;
    // A screen of every canvas widget (and the highlight showcase) on top of the game.
    void ShowWidgetGallery(const engine::SpriteLibrary* sprites);

    engine::Runtime& Runtime() { return *_runtime; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    static std::filesystem::path DefaultContentDir();

private:
    void ScheduleScriptedRequests(const GameOptions& options);

    std::filesystem::path _dataDir;
    std::unique_ptr<engine::Runtime> _runtime;
    std::shared_ptr<GameBindings> _bindings;
    std::shared_ptr<engine::platform::DataFolder> _dataFolder;
    std::shared_ptr<void> _platformServices;  // stored preferences, page opener, consent switch
    bool _quit = false;
    bool _lastStepOfFrame = true;
    bool _playable = false;  // the island is up and the start sequence through (logged once)
};

}  // namespace campfire
