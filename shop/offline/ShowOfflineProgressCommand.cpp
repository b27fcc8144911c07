#include "shop/offline/ShowOfflineProgressCommand.h"

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/offline/OfflineProgressPopupRequest.h"

namespace campfire {

ShowOfflineProgressCommand::ShowOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _windows(injector.TryGet<WindowsService>()) {}

void ShowOfflineProgressCommand::Execute() {
    if (_windows && _tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales) && _offline.CanShowOfflineProgressPopup())
        OfflineProgressPopupRequest::Send(*_windows, eWindowQueueType::Default);
    _offline.SetCanCalculateOfflineAfterLoading(true);
}

}  // namespace campfire
