/*
 * Reacts to regained focus by recounting the time away, dispatching the signal that turns it into
 * progress and then, if nothing stands in the way, asking for the offline popup. The recount must
 * come before the dispatch, because the progress is worked out from the spans it stores. A running
 * tutorial, a short absence or an ad holds back only the popup; the signal has gone out by then.
 */
#include "shop/offline/ApplicationFocusOfflineCommand.h"

#include <memory>
#include <vector>

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/offline/OfflineProgressPopupRequest.h"
#include "shop/offline/OfflineProgressSignals.h"
#include "shop/rewarded/RewardedModel.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

ApplicationFocusOfflineCommand::ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus)
    : _focus(hasFocus),
      _offline(injector.Get<OfflineProgressModel>()),
      _windows(injector.TryGet<WindowsService>()),
      _tutorial(injector.Get<TutorialModel>()),
      _facilities(injector.Get<MapFacilitiesModel>()),
      _rewarded(injector.Get<RewardedModel>()),
      _calculate(injector.Get<CalculateOfflineProgressSignal>()) {}

void ApplicationFocusOfflineCommand::Execute() {
    // ShowOfflineProgressCommand opens this gate at the end of its run; focus gains before that
    // are ignored.
    if (!_focus || !_offline.CanCalculateOfflineAfterLoading()) return;
    // A focus gain with no leave before it (a second notice, a system dialog) has no time away.
    if (!_offline.HasLeftSinceLastCount()) return;
    CheckOfflineProgress();
}

void ApplicationFocusOfflineCommand::CheckOfflineProgress() {
    // Clears the left-since-last-count flag too, so a second focus gain stops in Execute and the
    // same absence is not counted twice.
    _offline.Initialize();
    _calculate.Dispatch();
    if (_tutorial.IsAnyTutorialRunning() || !_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales) ||
        !_offline.CanShowOfflineProgressPopup() || _rewarded.IsAdInProgress())
        return;
    bool keptOne = false;
    if (_windows) {
        // A popup holding a looted piece stays: closing it would lose the piece.
        std::vector<AWindowBase*> popups;
        // Gathered first and closed in a second loop, so that closing cannot disturb the window
        // list while it is walked.
        for (AWindowBase* w : _windows->OpenedWindows()) {
            if (w->WindowType() != eWindowType::Popup) continue;
            if (w->HoldsLootedItem)
                keptOne = true;
            else
                popups.push_back(w);
        }
        for (AWindowBase* w : popups) {
            if (w->RequestArgs) {
                w->RequestArgs->HideInstantly = true;
                w->RequestArgs->PlayCloseSound = false;
            }
            _windows->CloseWindow(*w);
        }
    }
    // Checked after the closing loop: during a campfire upgrade the open popups still go, but no
    // offline popup follows.
    if (_facilities.IsCampfireUpgradeActive() || !_windows) return;
    // After a kept popup the offline popup waits its turn.
    OfflineProgressPopupRequest::Send(*_windows, keptOne ? eWindowQueueType::Queued : eWindowQueueType::Default);
}

}  // namespace campfire
