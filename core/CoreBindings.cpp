/*
 * Wires the application core together in one pass: signals, start-up commands and component types.
 * Commands are bound to named steps of two chains, one for the game start and one for the loader.
 * Audio, connectivity, analytics and the debug console add their own parts through their Bind
 * functions, so the steps listed here are not the whole game start: BindAnalytics, for one, adds
 * three more to the same chain.
 */
#include "core/CoreBindings.h"

#include "core/analytics/AnalyticsBindings.h"
#include "core/audio/AudioBindings.h"
#include "core/connectivity/ConnectivityBindings.h"
#include "core/commands/DelayFrameCommand.h"
#include "core/commands/GameContextStartCommand.h"
#include "core/commands/InjectDebugConsoleCheatsCommand.h"
#include "core/commands/LateBindingsCommand.h"
#include "core/commands/LoadGameSceneCommand.h"
#include "core/commands/LoaderContextStartCommand.h"
#include "core/commands/ReleaseGameLoaderCommand.h"
#include "core/commands/SetupDebugConsoleCommand.h"
#include "core/configs/ConfigComponents.h"
#include "core/contexts/ContextRoots.h"
#include "core/contexts/GameBindings.h"
#include "core/contexts/GameContextInstaller.h"
#include "core/contexts/LoaderContextInstaller.h"
#include "core/debug/DebugConsoleBindings.h"
#include "core/input/InputBindings.h"
#include "core/preload/AsyncPreloadConfigsCommand.h"
#include "core/preload/AsyncPreloadSavesCommand.h"
#include "core/saves/SaveComponents.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void BindCore(GameBindings& b, engine::ComponentRegistry& r) {
    using S = eGameStartStep;

    b.LocalSignal<GameContextStartSignal>();
    b.Signal<LoadGameMapSignal>();
    b.Signal<MapLoadedSignal>();
    b.Signal<GetOutOfCutsceneSignal>();
    b.Signal<MapUnLoadedSignal>();

    b.StartStep<SetupDebugConsoleCommand>(S::SetupDebugConsole);
    b.StartStep<GameContextStartCommand>(S::GameContextStart);
    b.StartStep<AsyncPreloadSavesCommand>(S::AsyncPreloadSaves);
    b.StartStep<AsyncPreloadConfigsCommand>(S::AsyncPreloadConfigs);
    // The step value tells the bindings apart, not the command: DelayFrameCommand serves three
    // steps, each with its own enum value.
    b.StartStep<DelayFrameCommand>(S::DelayFrameAfterSdks);
    b.StartStep<InjectDebugConsoleCheatsCommand>(S::InjectDebugConsoleCheats);
    b.StartStep<DelayFrameCommand>(S::DelayFrameAfterCheats);
    b.StartStep<DelayFrameCommand>(S::DelayFrameBeforeRelease);
    b.StartStep<ReleaseGameLoaderCommand>(S::ReleaseGameLoader);
    b.StartStep<LateBindingsCommand>(S::LateBindings);

    BindAudio(b);

    b.LoaderStep<LoaderContextStartCommand>(eLoaderStartStep::LoaderContextStart);
    b.LoaderStep<LoadGameSceneCommand>(eLoaderStartStep::LoadGameScene);

    BindConnectivity(b);
    BindAnalytics(b);
#ifdef CAMPFIRE_DEBUG_TOOLS
    // Bound only in builds that define CAMPFIRE_DEBUG_TOOLS, while the two debug console steps
    // above are bound in every build.
    BindDebugConsole(b);
#endif

    // Component types that templates and scenes may name.
    r.Register<LoaderContextInstaller>("LoaderContextInstaller");
    // The string is the name that templates and scenes use for the type, so changing it here means
    // changing it in them too.
    r.Register<GameContextInstaller>("GameContextInstaller");
    RegisterSaveComponents(r);
    RegisterConfigComponents(r);
    RegisterAudioComponents(r);
    RegisterInputComponents(r);
    RegisterConnectivityComponents(r);
}

}  // namespace campfire
