/*
 * Asks for the offline popup during start-up when the resource-sales tutorial is done and the
 * absence was long enough, then opens the gate for later focus handling. With a coroutine service
 * the request waits for the end of the frame and the command stays retained until then; without
 * one it is sent at once.
 */
#include "shop/offline/ShowOfflineProgressCommand.h"

#include "core/services/CoroutineProviderService.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/offline/OfflineProgressPopupRequest.h"

namespace campfire {

ShowOfflineProgressCommand::ShowOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _windows(injector.TryGet<WindowsService>()),
      _coroutines(injector.TryGet<CoroutineProviderService>()) {}

void ShowOfflineProgressCommand::Execute() {
    if (_windows && _tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales) && _offline.CanShowOfflineProgressPopup()) {
        if (_coroutines) {
            // The start-up waits until the popup is asked for, so the tutorial check after it sees it.
            Retain();
            _coroutines->Run(WaitForOpenPopup());
        } else {
            OfflineProgressPopupRequest::Send(*_windows, eWindowQueueType::Default);
        }
    }
    // Runs whether or not a popup is due; without it no exit time would be stored and focus gains
    // would count nothing.
    _offline.SetCanCalculateOfflineAfterLoading(true);
}

engine::Routine ShowOfflineProgressCommand::WaitForOpenPopup() {
    co_await engine::EndOfFrame{};
    OfflineProgressPopupRequest::Send(*_windows, eWindowQueueType::Default);
    // Pairs with the Retain in Execute and must follow the request, or the start-up would move on
    // before the popup is asked for.
    Release();
}

}  // namespace campfire
