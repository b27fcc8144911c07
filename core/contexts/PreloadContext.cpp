#include "core/contexts/PreloadContext.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/commands/StaticSceneChangeCommand.h"
#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "core/signals/LifecycleSignals.h"

namespace campfire {

void PreloadContext::MapBindings() {
    // Services
    Bind<GameUpdateProviderService>().CrossContext().ToNewSceneObject();
    Bind<CoroutineProviderService>().CrossContext().ToNewSceneObject();
    // Managers
    Bind<GameSceneManager>().CrossContext().ToSingleton();
    // For the whole process: the first start and the loading time are measured across scenes.
    Bind<AnalyticsManager>().CrossContext().ToSingleton();
    // Signals
    Bind<RequestStaticSceneChangeSignal>().CrossContext().ToSingleton();
    Bind<SceneLoadStartSignal>().CrossContext().ToSingleton();
    Bind<SceneLoadFinishSignal>().CrossContext().ToSingleton();
    Bind<ApplicationFocusSignal>().CrossContext().ToSingleton();
    Bind<ApplicationPauseSignal>().CrossContext().ToSingleton();
    // Commands
    Commands().Bind(Get<RequestStaticSceneChangeSignal>()).To<StaticSceneChangeCommand>().InSequence();

    // The tick and routine services exist from here on, so focus and pause reach the game.
    Get<GameUpdateProviderService>();
    Get<CoroutineProviderService>();
}

}  // namespace campfire
