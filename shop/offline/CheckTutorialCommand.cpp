/*
 * Initializes the tutorials unless the offline popup is open; closing that popup dispatches
 * CheckStartTutorialsSignal, so held-back tutorials get another chance.
 */
#include "shop/offline/CheckTutorialCommand.h"

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

CheckTutorialCommand::CheckTutorialCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()), _tutorial(injector.Get<TutorialModel>()) {}

void CheckTutorialCommand::Execute() {
    if (_offline.IsOfflineProgressPopupActive()) return;
    _tutorial.Initialize();
}

}  // namespace campfire
