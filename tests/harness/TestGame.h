#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"

namespace campfire::testing {

// A whole game booted headless on a fresh data folder: pump frames, move the clock, read
// models and what is on disk.
class TestGame {
public:
    struct Options {
        std::filesystem::path contentDir;  // empty: the shipped content
        std::filesystem::path dataDir;     // empty: a fresh temporary folder, removed afterwards
        std::uint64_t seed = 0x5eed;
        // Extra bindings after the game's own (a test's records, models and commands).
        std::function<void(GameBindings&)> configure;
    };

    // Starts the game from the loader scene and runs frames until the start sequence has
    // finished (or `maxSeconds` of game time passed).
    static std::unique_ptr<TestGame> Boot() { return Boot(Options{}, 10.0); }
    static std::unique_ptr<TestGame> Boot(Options options, double maxSeconds = 10.0);
    explicit TestGame(Options options);
    ~TestGame();

    void Start();
    // Frames of 1/60 s until `seconds` of game time passed.
    void Advance(double seconds);
    void Frame();
    // Moves the wall clock (offline time), not the game clock.
    void MoveWallClock(double seconds);

    template <class T>
    T& Model() {
        return Game().Runtime().Injection().Get<T>();
    }
    template <class S, class... Args>
    void Signal(Args&&... args) {
        Model<S>().Dispatch(std::forward<Args>(args)...);
    }

    // The text of "<data>/QV/Saves/<name>.jsf", decoded; nullopt when absent.
    std::optional<std::string> SaveOnDisk(const std::string& name) const;
    std::vector<std::string> SaveDocumentsOnDisk() const;

    // Whether the game start sequence ran its last step.
    bool StartSequenceFinished() const;
    const std::vector<std::string>& LogLines() const { return _log; }
    bool Logged(const std::string& fragment) const;

    campfire::Game& Game() { return *_game; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::vector<std::string> _log;
    engine::log::Sink _previousSink;
    std::unique_ptr<campfire::Game> _game;
};

}  // namespace campfire::testing
