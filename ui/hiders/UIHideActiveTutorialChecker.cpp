/*
 * Hides an element while a blacklisted tutorial runs and decides on completion whether it may
 * return. InjectChecker has to come before Setup, since without a progress source nothing is
 * checked or subscribed.
 */
#include "ui/hiders/UIHideActiveTutorialChecker.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "core/tutorial/ITutorialProgress.h"

namespace campfire {

namespace {
bool Contains(const std::vector<eTutorials>& list, eTutorials t) { return std::find(list.begin(), list.end(), t) != list.end(); }
}  // namespace

void UIHideActiveTutorialChecker::InjectChecker(engine::di::Injector& injector) { _tutorials = &injector.Get<ITutorialProgress>(); }

void UIHideActiveTutorialChecker::CheckConditions() {
    if (!_tutorials) return;
    const eTutorials running = _tutorials->CurrentTutorialRunning();
    // With no tutorial running the flag keeps its value: true right after Setup. Bringing the
    // element back is left to OnTutorialCompleted.
    if (running == eTutorials::Undefined) return;
    SetHideState(!Contains(_tutorialBlacklist, running));
}

void UIHideActiveTutorialChecker::OnTutorialCompleted(eTutorials id) {
    // With blacklist {A, B} and not-show list {B}, completing A can show the element, completing B
    // leaves it hidden, and completing C is ignored.
    if (!Contains(_tutorialBlacklist, id) || Contains(_tutorialCompleteNotShowList, id)) return;
    // The next tutorial follows at once: no flicker in between.
    if (_tutorials && Contains(_tutorialBlacklist, _tutorials->GetNextTutorialToStart())) return;
    if (!CanShow) SetHideState(true);
}

void UIHideActiveTutorialChecker::Subscribe() {
    if (!_tutorials) return;
    _started = _tutorials->OnTutorialStarted.Subscribe([this](eTutorials id) {
        // A tutorial outside the blacklist does not trigger a check, so its start cannot reveal an
        // element that was kept hidden.
        if (Contains(_tutorialBlacklist, id)) CheckConditions();
    });
    _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials id) { OnTutorialCompleted(id); });
}

void UIHideActiveTutorialChecker::Unsubscribe() {
    if (!_tutorials) return;
    _started.Reset();
    _completed.Reset();
}

}  // namespace campfire
