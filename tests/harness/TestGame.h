#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/Game.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"

namespace engine {
class Component;
}

namespace campfire {
class AWindowRequest;
class ITutorialScripts;
}

namespace campfire::testing {

// A save document as it is on disk, decoded; empty when there is none.
class SavedDocument {
public:
    SavedDocument() = default;
    explicit SavedDocument(std::string text) : _text(std::move(text)), _exists(true) {}

    bool Exists() const { return _exists; }
    const std::string& Text() const { return _text; }
    bool Contains(std::string_view part) const { return _exists && _text.find(part) != std::string::npos; }

    friend bool operator==(const SavedDocument& d, std::string_view text) { return d._exists && d._text == text; }
    friend std::ostream& operator<<(std::ostream& out, const SavedDocument& d) {
        return out << (d._exists ? d._text : std::string("<no document>"));
    }

private:
    std::string _text;
    bool _exists = false;
};

// A whole game booted headless on a fresh data folder: pump frames, move the clock, read
// models and what is on disk.
class TestGame {
public:
    // The content overlay every test game boots with.
    static constexpr const char* kLoopbackContent = CAMPFIRE_TEST_DATA_DIR "/LoopbackContent";

    struct Options {
        std::filesystem::path contentDir;  // empty: the shipped content
        // Over the content: the connectivity probe on loopback (tests never reach a public host).
        std::filesystem::path contentOverlay = kLoopbackContent;
        std::filesystem::path dataDir;     // empty: a fresh temporary folder, removed afterwards
        std::uint64_t seed = 0x5eed;
        // Extra bindings after the game's own (a test's records, models and commands).
        std::function<void(GameBindings&)> configure;
        // The page the internet check asks instead of the overlay's (a closed loopback port: the
        // game is offline); a test that wants it online serves a loopback page and names it here.
        std::string probePage;
        // A first start confirms the consent screen by itself, as --accept-consent does.
        bool acceptConsent = true;
        // Folders under tests/data copied into the data folder before the start, in order: a prepared save.
        std::vector<std::string> preparedData;
        // The tutorials the game may start (a test's own scripts); none: no tutorial has one.
        std::shared_ptr<campfire::ITutorialScripts> tutorialScripts;
        // A data folder without a tutorial record gets kTutorialsDone first, under the prepared
        // data: the game of a test that is not about tutorials, never walled in by one. Off for a
        // test of the tutorials or of a first start (a fresh folder then plays the cutscene and T1).
        // A folder an earlier game left keeps its own record either way.
        bool tutorialsDone = true;

        // A new player in `folder`, online over `probePage`, consent not given yet: the game opens
        // on the consent screen, then the cutscene and the first tutorial.
        static Options NewPlayer(std::filesystem::path folder, std::string probePage) {
            Options o;
            o.dataDir = std::move(folder);
            o.probePage = std::move(probePage);
            o.acceptConsent = false;
            o.tutorialsDone = false;
            return o;
        }
    };

    // The prepared save of a player who has seen the opening cutscene: the game starts on the island.
    static constexpr const char* kOnTheIsland = "OnTheIsland";
    // The same player with every tutorial completed, none running: the game of a test that is
    // not about tutorials.
    static constexpr const char* kTutorialsDone = "TutorialsDone";

    // Starts the game from the loader scene and runs frames until the start sequence has
    // finished (or `maxSeconds` of real time passed). By default on the island with every
    // tutorial done (Options::tutorialsDone).
    static std::unique_ptr<TestGame> Boot() { return Boot(Options{}, 10.0); }
    static std::unique_ptr<TestGame> Boot(Options options, double maxSeconds = 10.0);
    // Boots a player who has seen the opening cutscene (kTutorialsDone, or kOnTheIsland when the
    // options leave the tutorials as they are; then the options' own prepared folders) and runs
    // until the island's camera rig has its scene (at most 10 s more) and the loading screen is gone.
    static std::unique_ptr<TestGame> BootOnTheIsland() { return BootOnTheIsland(Options{}); }
    static std::unique_ptr<TestGame> BootOnTheIsland(Options options);
    // BootOnTheIsland with kTutorialsDone whatever the options say (a tutorial test's game that
    // wants none of them to start).
    static std::unique_ptr<TestGame> BootTutorialsDone() { return BootTutorialsDone(Options{}); }
    static std::unique_ptr<TestGame> BootTutorialsDone(Options options);
    explicit TestGame(Options options);
    ~TestGame();

    void Start();
    // Frames of 1/60 s until `seconds` of game time passed.
    void Advance(double seconds);
    void Frame();
    // Moves the wall clock (offline time), not the game clock.
    void MoveWallClock(double seconds);

    // A player's finger, through the input queue and so the UI event system and the camera's tap ray.
    // Points are canvas pixels (540 wide, y down). Each verb ends with two frames after the finger
    // lifts (the click lands), then `settle` seconds of frames.
    void Tap(glm::vec2 at, double settle = 0.0);
    // The middle of a widget's rectangle where the player sees it, the canvases laid out first
    // (a drawn frame would have); a widget outside its scroll view's visible part fails the test.
    void TapOn(const engine::Component* widget, double settle = 0.0);
    // A tap at the pointer of the live tutorial marker of that name, through the real hit test;
    // a marker that is missing, still off the screen after a second of frames, or covered where
    // the pointer goes, fails the test untapped.
    void TapOnMarker(const std::string& marker, double settle = 0.0);
    // Lays the canvases out as a drawn frame does.
    void Layout();
    // Where the island's camera shows a world point; returns that canvas point.
    glm::vec2 TapWorld(const glm::vec3& world, double settle = 0.0);
    // Down at `from`, `steps` moves of a frame each ending at `to`, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, double settle = 0.0);
    // Asks the window service for the window, as its opener does, then runs `settle` seconds.
    bool OpenWindow(std::shared_ptr<AWindowRequest> request, double settle = 0.5);

    template <class T>
    T& Model() {
        return Game().Runtime().Injection().Get<T>();
    }
    template <class S, class... Args>
    void Signal(Args&&... args) {
        Model<S>().Dispatch(std::forward<Args>(args)...);
    }

    // The text of "<data>/QV/Saves/<name>.jsf", decoded, once the save writer's groups are down.
    SavedDocument SaveOnDisk(const std::string& name) const;
    std::vector<std::string> SaveDocumentsOnDisk() const;

    // Whether the game start sequence ran its last step.
    bool StartSequenceFinished() const;
    // The log so far, the save writer's lines included.
    const std::vector<std::string>& LogLines() const;
    bool Logged(const std::string& fragment) const;

    campfire::Game& Game() { return *_game; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    // The frames' saves reach the disk on a writer thread; what a test reads waits for them.
    void WaitForSaves() const;

    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::filesystem::path _overlayDir;  // made for a probe page of the test's own, removed afterwards
    std::vector<std::string> _log;
    engine::log::Sink _previousSink;
    std::unique_ptr<campfire::Game> _game;
};

}  // namespace campfire::testing
