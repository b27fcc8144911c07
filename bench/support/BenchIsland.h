#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"

// A game on a fresh data folder, played (consent accepted, opening cutscene through) until the
// island is loaded and has settled; measured frames start from there. Models alone need less:
// `UntilStarted` stops at the end of the start sequence, where the game context exists.
struct BenchIsland {
    struct UntilStarted {};

    std::filesystem::path data;
    std::unique_ptr<campfire::Game> game;

    BenchIsland(const std::string& folder, int maxLoadTicks, int settleTicks) : BenchIsland(folder) {
        for (int i = 0; i < maxLoadTicks && !game->Runtime().Scenes().FindScene("Map_1"); ++i) game->Tick(16667);
        for (int i = 0; i < settleTicks; ++i) game->Tick(16667);
    }
    BenchIsland(const std::string& folder, UntilStarted, int maxTicks = 2000) : BenchIsland(folder) {
        for (int i = 0; i < maxTicks && !game->StartSequenceFinished(); ++i) game->Tick(16667);
    }
    ~BenchIsland() {
        game->Quit();
        game.reset();
        std::filesystem::remove_all(data);
        engine::log::SetSink({});
    }
    BenchIsland(const BenchIsland&) = delete;
    BenchIsland& operator=(const BenchIsland&) = delete;

    bool Started() const { return game->StartSequenceFinished(); }
    template <class T>
    T& Get() {
        return game->Runtime().Injection().Get<T>();
    }

private:
    explicit BenchIsland(const std::string& folder)
        : data(std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()))) {
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        std::filesystem::remove_all(data);
        game = std::make_unique<campfire::Game>(
            campfire::GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        game->Runtime().SetLockstepWorkers(true);
        game->Runtime().SetSkipUndrawn(true);  // as the game's own runs do
        game->Start();
    }
};
