#include "core/commands/ReleaseGameLoaderCommand.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/scenes/ISceneLoaderScreen.h"

namespace campfire {

ReleaseGameLoaderCommand::ReleaseGameLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<ISceneLoaderScreen>()),  // none without ui's loader screen (core alone): nothing to show
      _analyticsManager(&injector.Get<AnalyticsManager>()),
      _analytics(&injector.Get<AnalyticsModel>()) {}

void ReleaseGameLoaderCommand::Execute() {
    // Does not wait for the fade.
    if (_loader) {
        _loader->SetSmoothProgress(1.f);
        _loader->HideSmooth();
    }
    if (_analyticsManager) _analyticsManager->FinishTrackLoadingTime();
    if (_analytics) _analytics->TrackLoadingComplete();
}

}  // namespace campfire
