/*
 * Boots a whole game inside a test process and lets the test play it by touches, frames and reads
 * of its save files. Construction fills a data folder, hooks the log and builds the game; starting
 * and ticking come after, and the boot helpers do both until the start sequence or the island is
 * ready. Time moves only when a frame is ticked, so taps, drags and waits all come down to the
 * same fixed step. Widgets, markers and world points are first turned into canvas pixels, then
 * sent through the input queue as pointer events. Reads of saves and log lines first wait for
 * pending file writes.
 */
#include "tests/harness/TestGame.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/connectivity/NetworkModel.h"
#include "core/connectivity/NetworkService.h"
#include "core/contexts/GameBindings.h"
#include "core/files/LocalFilesService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogWatch.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "engine/scene/SceneObject.h"
#include "progression/tutorial/ITutorialScripts.h"
#include "engine/scene/Transform.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/AWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"

namespace campfire::testing {

namespace {

// The device of a test game always has a network, so the probe alone decides (a sandbox may
// have nothing but loopback).
class TestDeviceNetworkModel : public NetworkModel {
public:
    explicit TestDeviceNetworkModel(engine::di::Injector& injector)
        : NetworkModel(injector.Get<NetworkService>(), injector.Get<GameUpdateProviderService>(), [] { return true; }) {}
};

// Names are kind, process id and a counter shared by all kinds: in process 4321 the first two
// calls could give game-4321-0 and overlay-4321-1. The folder is emptied first because a process
// id can come round again and find an earlier run's files.
std::filesystem::path FreshFolder(const char* kind = "game") {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("CAMPFIRE_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
    auto dir = root / (std::string(kind) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestGame::TestGame(Options options) {
    // Only a folder made here is deleted by the destructor; one passed in through dataDir stays
    // for the test, which can boot a second game on it.
    _ownsDataDir = options.dataDir.empty();
    _dataDir = _ownsDataDir ? FreshFolder() : options.dataDir;
    std::error_code noRecord;
    // A tutorial record already in the folder wins over the prepared one. Inserting at the front
    // lets the test's own prepared folders overwrite it, since they are copied later.
    if (options.tutorialsDone && !std::filesystem::exists(_dataDir / "QV" / "Saves" / "TutorialModelSave.jsf", noRecord))
        options.preparedData.insert(options.preparedData.begin(), kTutorialsDone);
    // Copied in list order with overwriting, so the last folder holding a given file decides its
    // content. A failed copy marks the test failed, but the boot goes on.
    for (const auto& prepared : options.preparedData) {
        std::error_code ec;
        std::filesystem::create_directories(_dataDir, ec);
        std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / prepared, _dataDir,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) ADD_FAILURE() << "prepared data \"" << prepared << "\": " << ec.message();
    }
    // Set before the game is built so that lines logged during its construction are kept too. The
    // sink captures this, so it must not outlive the object.
    _previousSink = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
        _log.push_back(std::string(engine::log::LevelName(level)) + ": " + std::string(line));
        testsupport::LogWatch::Seen(level, line);
    });
    std::filesystem::path overlay = options.contentOverlay;
    if (!options.probePage.empty()) {
        // The overlay once more, its connectivity document naming the test's page.
        _overlayDir = FreshFolder("overlay");
        overlay = _overlayDir;
        std::error_code ec;
        if (!options.contentOverlay.empty())
            std::filesystem::copy(options.contentOverlay, _overlayDir, std::filesystem::copy_options::recursive, ec);
        if (ec) ADD_FAILURE() << "content overlay " << options.contentOverlay << ": " << ec.message();
        std::filesystem::create_directories(_overlayDir / "Configs", ec);
        // Replaces any connectivity document the copied overlay brought. The temporary stream
        // closes at the end of this statement, so the file is complete before the game is built.
        std::ofstream(_overlayDir / "Configs" / "ConnectivityConfig.json")
            << R"({"class": "ConnectivityConfig", "PublicDnsServer": "", "PublicRequestPage": ")" << options.probePage << "\"}\n";
    }
    // The test's hook is copied into the lambda, which therefore does not depend on the
    // constructor's options. It runs after the network binding is made.
    auto configure = [extra = options.configure](GameBindings& b) {
        b.Model<NetworkModel, TestDeviceNetworkModel>();
        if (extra) extra(b);
    };
    _game = std::make_unique<campfire::Game>(
        GameOptions{.contentDir = options.contentDir, .contentOverlay = overlay, .dataDir = _dataDir, .seed = options.seed, .configure = configure,
                    .acceptConsent = options.acceptConsent});
    _game->Runtime().SetLockstepWorkers(true);
    // The injector is reached through the game's runtime, so this can only follow the game's
    // construction; it precedes Start, which the caller runs later.
    if (options.tutorialScripts)
        _game->Runtime().Injection().BindValue<campfire::ITutorialScripts>(*options.tutorialScripts, options.tutorialScripts);
}

// The order matters: the game goes first, while the sink, the log and its folders still exist for
// whatever it does on shutdown. Removal errors land in ec, so nothing is thrown from here.
TestGame::~TestGame() {
    _game.reset();
    engine::log::SetSink(std::move(_previousSink));
    std::error_code ec;
    if (_ownsDataDir) std::filesystem::remove_all(_dataDir, ec);
    if (!_overlayDir.empty()) std::filesystem::remove_all(_overlayDir, ec);
}

// A time-out is not reported here: the game is returned either way, and the caller checks
// StartSequenceFinished.
std::unique_ptr<TestGame> TestGame::Boot(Options options, double maxSeconds) {
    auto game = std::make_unique<TestGame>(std::move(options));
    game->Start();
    // Real time, as Advance counts it: a game paused during start-up still gives up.
    const double until = game->Game().Runtime().Time().UnscaledTime() + maxSeconds;
    while (!game->StartSequenceFinished() && game->Game().Runtime().Time().UnscaledTime() < until) game->Frame();
    return game;
}

// With the flag set, BootOnTheIsland leaves out its own prepared folder and the constructor puts
// in the finished tutorials instead.
std::unique_ptr<TestGame> TestGame::BootTutorialsDone(Options options) {
    options.tutorialsDone = true;
    return BootOnTheIsland(std::move(options));
}

std::unique_ptr<TestGame> TestGame::BootOnTheIsland(Options options) {
    if (!options.tutorialsDone) options.preparedData.insert(options.preparedData.begin(), kOnTheIsland);
    auto game = Boot(std::move(options), 10.0);
    auto& camera = game->Model<CameraController>();
    // A second allowance of ten seconds, apart from the one Boot used: the camera may get its
    // scene's settings only after the start sequence ends.
    const double until = game->Game().Runtime().Time().UnscaledTime() + 10.0;
    while (!camera.HasSceneConfig() && game->Game().Runtime().Time().UnscaledTime() < until) game->Frame();
    if (!camera.HasSceneConfig()) ADD_FAILURE() << "the island never loaded";
    // The loading screen fades out over the island and holds the touches until it is gone.
    game->Advance(1.0);
    return game;
}

void TestGame::Start() { _game->Start(); }

void TestGame::Frame() { _game->Tick(16667); }

// Runs whole frames, so it can overshoot by part of one: 0.1 s takes six frames, 0.100002 s. The
// small tolerance keeps a rounding error from adding another frame. Zero or less runs none.
void TestGame::Advance(double seconds) {
    const double until = _game->Runtime().Time().UnscaledTime() + seconds;
    while (_game->Runtime().Time().UnscaledTime() + 1e-9 < until) Frame();
}

void TestGame::MoveWallClock(double seconds) { _game->Runtime().WallClock().Advance(seconds); }

// Press and release go into separate frames, so the game sees the finger down before it lifts.
// Even with no settle time, three frames pass.
void TestGame::Tap(glm::vec2 at, double settle) {
    using P = engine::input::PointerEvent;
    auto& input = _game->Runtime().Input();
    input.Push(P{P::Phase::Down, 0, at.x, at.y});
    Frame();
    input.Push(P{P::Phase::Up, 0, at.x, at.y});
    Frame();
    Frame();
    Advance(settle);
}

void TestGame::Layout() {
    // Headless frames draw nothing, so only a touch lays the canvases out, and only after the
    // finger is down: a list filled since then still stands at its template's place. The walk
    // a drawn frame makes, once per level of nested size fitters.
    struct Everything : engine::UiVisitor {
        bool Enter(const engine::UiNode&) override { return true; }
    } everything;
    auto& rt = _game->Runtime();
    // Each pass lets sizes found in the one before reach the next level of fitters, so four nested
    // levels settle; deeper nesting would need more passes.
    for (int pass = 0; pass < 4; ++pass) engine::UiWalker::Walk(rt.Scenes(), rt.UiEvents().Screen(), everything);
}

void TestGame::TapOnMarker(const std::string& name, double settle) {
    auto* marker = Model<TutorialMarkerRegistry>().Get(name);
    if (!marker) {
        ADD_FAILURE() << "no tutorial marker \"" << name << "\" to tap";
        return;
    }
    engine::SceneObject& target = marker->PointerTransform().Owner();
    engine::UiNode node;
    auto& rt = _game->Runtime();
    // A finger only reaches what is on the screen: the player waits up to a second for a marked
    // button sliding in, and one that stays off the edge is no tap.
    const glm::vec2 screen = rt.UiEvents().Screen().canvasSize;
    glm::vec2 at{};
    // Looks at frames 0 to 60, with 60 ticks between them. The place is worked out anew each time
    // because the button may still be moving.
    for (int frame = 0;; ++frame) {
        Layout();
        if (!engine::UiWalker::Locate(target, rt.UiEvents().Screen(), node)) {
            ADD_FAILURE() << "the marker \"" << name << "\" is on no canvas";
            return;
        }
        const auto r = node.toScreen.Bounds(node.rect);
        at = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        // The centre decides: on a canvas 540 wide, a button at x 500 and 120 wide has its centre
        // at 560 and is waited for.
        if (at.x >= 0.f && at.y >= 0.f && at.x <= screen.x && at.y <= screen.y) break;
        if (frame == 60) {
            ADD_FAILURE() << "the marker \"" << name << "\" stays off the screen at " << at.x << "," << at.y;
            return;
        }
        Frame();
    }
    // What the player's finger meets there: the marked element, or what covers it.
    engine::SceneObject* hit = rt.UiEvents().RaycastTop(rt.Scenes(), at);
    bool reaches = false;
    // Climbs from the hit object through its parents, so a label or icon inside the button counts
    // as the button. With nothing hit the loop never runs and the tap is refused.
    for (engine::SceneObject* o = hit; o && !reaches; o = o->Parent()) reaches = o == &target || o == &marker->Object();
    if (!reaches) {
        ADD_FAILURE() << "the marker \"" << name << "\" is covered by \"" << (hit ? hit->Path() : std::string("nothing")) << "\"";
        return;
    }
    Tap(at, settle);
}

// Unlike TapOnMarker, this neither waits for a widget to slide in nor checks what covers it.
void TestGame::TapOn(const engine::Component* widget, double settle) {
    if (!widget || !widget->GetComponent<engine::RectTransform>()) {
        ADD_FAILURE() << "no widget to tap";
        return;
    }
    Layout();
    engine::UiNode node;
    if (!engine::UiWalker::Locate(widget->Object(), _game->Runtime().UiEvents().Screen(), node)) {
        ADD_FAILURE() << "the widget \"" << widget->Object().Name() << "\" is on no canvas";
        return;
    }
    // Where the player sees it: through its parents' scales, and inside its scroll view's mask.
    const auto r = node.toScreen.Bounds(node.rect);
    const glm::vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Only the centre has to lie inside the mask. The failure does not stop the function, so the
    // tap is still sent.
    if (node.clipped && !node.clip.Contains(at.x, at.y))
        ADD_FAILURE() << "the widget \"" << widget->Object().Name() << "\" is outside its scroll view: scroll it into view first";
    Tap(at, settle);
}

glm::vec2 TestGame::TapWorld(const glm::vec3& world, double settle) {
    const auto& camera = Model<CameraController>();
    const glm::vec3 screen = camera.WorldToScreen(world);
    const glm::vec2 size = camera.Lens().screenSize;
    // Rejects a point behind the camera, and a zero width that the scale below would divide by.
    if (size.x <= 0.f || screen.z <= 0.f) {
        ADD_FAILURE() << "the point is not in front of the camera";
        return {};
    }
    // The camera's screen may be the window's; the input queue speaks canvas pixels.
    const float toCanvas = engine::render::ReferenceSpace::kReferenceWidth / size.x;
    // One factor serves both axes: on a screen 1080 wide it is 0.5, so x 600 becomes 300.
    const glm::vec2 at{screen.x * toCanvas, screen.y * toCanvas};
    Tap(at, settle);
    return at;
}

void TestGame::Drag(glm::vec2 from, glm::vec2 to, int steps, double settle) {
    using P = engine::input::PointerEvent;
    auto& input = _game->Runtime().Input();
    input.Push(P{P::Phase::Down, 0, from.x, from.y});
    Frame();
    // One move per frame: from y 600 to 400 in 20 steps goes 590, 580 and so on to 400. With zero
    // steps there is no move, only press and release.
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        input.Push(P{P::Phase::Move, 0, at.x, at.y});
        Frame();
    }
    input.Push(P{P::Phase::Up, 0, to.x, to.y});
    Frame();
    Frame();
    Advance(settle);
}

// Returns the service's answer to the request; the settle time passes even when it was refused.
bool TestGame::OpenWindow(std::shared_ptr<AWindowRequest> request, double settle) {
    const bool accepted = Model<WindowsService>().RequestWindow(std::move(request));
    Advance(settle);
    return accepted;
}

void TestGame::WaitForSaves() const {
    // Before the files' context binds there is nothing to wait for.
    if (!_game) return;
    if (auto* files = _game->Runtime().Injection().TryGet<campfire::LocalFilesService>()) files->WaitForWrites();
}

// The reference is to the live log, which grows with later frames; copy it to compare two moments.
const std::vector<std::string>& TestGame::LogLines() const {
    WaitForSaves();
    return _log;
}

// Waits for writes already under way but ticks no frame, so a model that delays its save needs
// Advance first. A file that cannot be read gives an empty document.
SavedDocument TestGame::SaveOnDisk(const std::string& name) const {
    WaitForSaves();
    auto bytes = engine::platform::FileSystem::ReadWholeFile(_dataDir / "QV" / "Saves" / (name + ".jsf"));
    if (!bytes) return {};
    return SavedDocument(engine::platform::TextEncoding::DecodeDocument(*bytes));
}

std::vector<std::string> TestGame::SaveDocumentsOnDisk() const {
    WaitForSaves();
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(_dataDir / "QV" / "Saves", ec))
        if (e.path().extension() == ".jsf") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes the list comparable. A missing folder gives an
    // empty list.
    std::sort(names.begin(), names.end());
    return names;
}

bool TestGame::StartSequenceFinished() const { return _game->StartSequenceFinished(); }

// The fragment is allowed as a warning and an error even when the answer is false, and before the
// wait, so lines logged during it are covered.
bool TestGame::Logged(const std::string& fragment) const {
    // Asking for a line names it as one the test expects.
    testsupport::LogWatch::AllowText(engine::log::Level::Warning, fragment);
    testsupport::LogWatch::AllowText(engine::log::Level::Error, fragment);
    WaitForSaves();
    for (const auto& l : _log)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace campfire::testing
