/*
 * Sets up a runtime with its bindings and drives it frame by frame. The constructor fills the
 * bindings and puts them into the root injection, then queues the scripted requests as routines
 * that wait for their moment. Start asks for the loader scene, and from then on Tick cuts each
 * frame into equal steps. The flag _lastStepOfFrame links Tick with the wrapper made in
 * SetRenderHook, so several steps still give one drawing.
 */
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <string>

#include "game/GameSubsystems.h"
#include "core/contexts/ContextRoots.h"
#include "core/contexts/GameBindings.h"
#include "core/scenes/ScenesData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "core/consent/ConsentAutoAccept.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "ui/loader/SceneLoaderUI.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#ifdef CAMPFIRE_DEBUG_TOOLS
#include "core/debug/DebugConsole.h"
#include "core/debug/DebugConsoleLine.h"
#include "pickaxe/debug/PickaxeDebugFight.h"
#include "pickaxe/mode/PickaxeModeDebugCommands.h"
#include "progression/tutorial/TutorialDebugCommands.h"
#include "shop/rewarded/RewardedDebugCommands.h"
#include "shop/offline/OfflineDebugCommands.h"
#include "pickaxe/lootboxes/LootBoxDebugCommands.h"
#include "survivors/unit/SurvivorDebugCommands.h"
#include "ui/widgets/WidgetGallery.h"
#include "pickaxe/debug/GachaPreviewShowcase.h"
#include "ui/windows/DebugWindowRequest.h"
#include "units/debug/UnitsDebugSpawn.h"
#include "units/slimes/SlimesDebugCommands.h"
#include "world/highlight/HighlightShowcase.h"
#endif

namespace campfire {

namespace {
// Taken while the process starts (static initialisation): what "playable in" counts from.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

// An environment variable that is set but empty counts as unset; the path compiled in as a macro
// is then used.
std::filesystem::path Game::DefaultContentDir() {
    if (const char* env = std::getenv("CAMPFIRE_CONTENT_DIR"); env && *env) return env;
    return CAMPFIRE_CONTENT_DIR;
}

Game::Game(GameOptions options) {
    const auto content = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    _dataFolder = options.dataDir.empty() ? std::make_shared<engine::platform::DataFolder>()
                                          : std::make_shared<engine::platform::DataFolder>(options.dataDir);
    // Taken from the folder object and not from the options, so it also holds the real path when
    // options.dataDir was empty.
    _dataDir = _dataFolder->Root();
    _runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content, .seed = options.seed});
    _runtime->GetAssets().SetOverlay(options.contentOverlay);

    _bindings = std::make_shared<GameBindings>();
    RegisterGameSubsystems(*_bindings, _runtime->Components());
    // Runs after the subsystems have registered and before the bindings enter the injection, so a
    // caller's additions are in place by then.
    if (options.configure) options.configure(*_bindings);
    auto& root = _runtime->Injection();
    root.BindValue<GameBindings>(*_bindings, _bindings);
    root.BindValue<engine::platform::DataFolder>(*_dataFolder, _dataFolder);
    // The stored preferences: one file beside the save folder "QV".
    auto preferences = std::make_shared<engine::platform::Preferences>(_dataDir / "Preferences.json");
    auto pages = std::make_shared<engine::platform::UrlOpener>();
    auto consent = std::make_shared<ConsentAutoAccept>(ConsentAutoAccept{options.acceptConsent});
    root.BindValue<engine::platform::Preferences>(*preferences, preferences);
    root.BindValue<engine::platform::UrlOpener>(*pages, pages);
    root.BindValue<ConsentAutoAccept>(*consent, consent);
    ScheduleScriptedRequests(options);
}

// The work here exists only with CAMPFIRE_DEBUG_TOOLS; other builds ignore these options. Nothing
// runs at once: what is started here waits for its time or for the objects it needs.
void Game::ScheduleScriptedRequests(const GameOptions& options) {
#ifdef CAMPFIRE_DEBUG_TOOLS
    {
        // The subsystems' console commands join once the console has its options, before any
        // scripted line runs.
        engine::Runtime* rt = _runtime.get();
        rt->Routines().Start([rt]() -> engine::Routine {
            co_await engine::WaitUntil{[rt] {
                // Looked up again at each check, because the console can appear long after this
                // routine starts.
                auto* console = rt->Injection().TryGet<DebugConsole>();  // none before the game context
                return console && console->IsSetUp() && console->Cheats();
            }};
            UnitsDebugSpawn::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            SurvivorDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            SlimesDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            TutorialDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            RewardedDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            OfflineDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            PickaxeDebugFight::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            LootBoxDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
            PickaxeModeDebugCommands::RegisterCommands(rt->Injection().Get<DebugConsole>(), rt->Injection());
        });
    }
    // The pairs are ordered differently: windows hold the name first and the time second, console
    // lines the time first.
    for (const auto& [window, at] : options.openWindows) DebugWindowRequest::Schedule(*_runtime, window, at);
    for (const double at : options.upgradeCampfireAt) {
        // Once the game's signals are bound (the island is up), as the upgrade window's button would.
        engine::Runtime* rt = _runtime.get();
        rt->Routines().Start([rt, at]() -> engine::Routine {
            co_await engine::WaitUntil{[rt, at] {
                // Both must hold: a request for second 5 whose signal first exists at second 12 is
                // dispatched at 12, not dropped.
                return rt->Time().UnscaledTime() >= at && rt->Injection().TryGet<UpgradeCampfireSignal>() != nullptr;
            }};
            engine::log::Info("APP :: campfire upgrade requested");
            rt->Injection().Get<UpgradeCampfireSignal>().Dispatch();
        });
    }
    for (const auto& [at, line] : options.consoleLines) DebugConsoleLine::Schedule(*_runtime, line, at);
#else
    (void)options;
#endif
}

// Defined here, where engine::Runtime is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Game::~Game() = default;

void Game::Start() { _runtime->Scenes().LoadScene(ScenesData::STATIC_MAIN_LOADER, false); }

std::int64_t Game::HeadlessFrameMicros(double speed) {
    // Speeds outside the limits are clamped, not refused. Speed 2 gives 33334 us; the lowest speed
    // gives 1.6667, which rounds to 2 us.
    const double micros = static_cast<double>(kStepMicros) * std::clamp(speed, kMinSpeed, kMaxSpeed);
    return std::max<std::int64_t>(1, std::llround(micros));
}

void Game::Tick(std::int64_t unscaledMicros) {
    // Equal steps: a frame of K whole 60 Hz frames runs exactly the steps of K frames.
    const std::int64_t steps = std::max<std::int64_t>(1, (unscaledMicros + kStepMicros - 1) / kStepMicros);
    // The step count is rounded up and is at least 1, so a frame of 0 us still ticks the runtime
    // once.
    std::int64_t done = 0;
    for (std::int64_t i = 1; i <= steps; ++i) {
        // Each end point is computed from the whole frame, so the division loses no time. For
        // 40000 us there are 3 steps ending at 13333, 26666 and 40000, which makes steps of 13333,
        // 13333 and 13334.
        const std::int64_t upTo = unscaledMicros * i / steps;
        // Set before the runtime ticks, since the render hook reads it to decide whether this step
        // draws.
        _lastStepOfFrame = i == steps;
        _runtime->Tick(upTo - done);
        done = upTo;
    }
    _lastStepOfFrame = true;
    // One line a player's log and a benchmark read alike.
    if (!_playable && _runtime->Scenes().FindScene(ScenesData::MAPS_MAP_1) && StartSequenceFinished()) {
        // Latched for good; as the condition tests this flag first, the scene searches stop once
        // it is set.
        _playable = true;
        // Real time on the steady clock, so neither game speed nor a change of the system clock
        // alters it.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count();
        engine::log::Info("GAME :: playable in " + std::to_string(ms) + " ms");
    }
}

// Goes around the splitting in Tick. _lastStepOfFrame stays true between frames, so the render
// hook is not held back here.
void Game::Step(std::int64_t unscaledMicros) { _runtime->Tick(unscaledMicros); }

void Game::SetRenderHook(std::function<void()> hook) {
    // An empty hook is passed on as empty. Wrapped in the lambda below it would look like a valid
    // hook and throw when called.
    if (!hook) {
        _runtime->SetRenderHook({});
        return;
    }
    // Captures this, which stays valid because Game can be neither copied nor moved and owns the
    // runtime that receives the hook.
    _runtime->SetRenderHook([this, hook = std::move(hook)] {
        if (_lastStepOfFrame) hook();
    });
}

void Game::Focus(bool hasFocus) { _runtime->SendFocus(hasFocus); }

void Game::Pause(bool paused) { _runtime->SendPause(paused); }

bool Game::StartSequenceFinished() const {
    // One game context with its late bindings applied is enough; roots whose context is missing or
    // of another type are passed over.
    for (auto* root : _runtime->Scenes().FindObjectsOfType<GameContextRoot>(true))
        if (auto* context = dynamic_cast<GameContext*>(root->GetContext()); context && context->LateBindingsApplied()) return true;
    return false;
}

float Game::LoadingProgress() const {
    // With no loader object found the result is 1, so 1 alone does not prove that the game is up;
    // StartSequenceFinished answers that.
    const auto* loader = _runtime->Scenes().FindObjectOfType<SceneLoaderUI>(true);
    return loader ? loader->CurrentProgress() : 1.f;
}

#ifdef CAMPFIRE_DEBUG_TOOLS
void Game::ShowWidgetGallery(const engine::SpriteLibrary* sprites) {
    // The gallery comes first because both showcases are added to it.
    auto& gallery = WidgetGallery::Build(*_runtime, sprites);
    HighlightShowcase::AddTo(*_runtime, gallery);
    GachaPreviewShowcase::AddTo(*_runtime, gallery);
}
#endif

void Game::Quit() {
    if (_quit) return;
    // Set before the call, so a repeated or nested Quit returns at once and the runtime gets the
    // message a single time. The defaulted destructor does not call Quit.
    _quit = true;
    _runtime->SendQuit();
}

}  // namespace campfire
