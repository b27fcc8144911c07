#include "shop/offline/ApplicationFocusOfflineCommand.h"

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

ApplicationFocusOfflineCommand::ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus)
    : _offline(injector.Get<OfflineProgressModel>()), _tutorial(injector.Get<TutorialModel>()), _hasFocus(hasFocus) {}

void ApplicationFocusOfflineCommand::Execute() {
    if (!_hasFocus || !_offline.canCalculateOfflineAfterLoading) return;
    _offline.Initialize();
    if (_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales)) _offline.ConsumeOfflineTime();
}

}  // namespace campfire
