/*
 * Keeps an element hidden until all listed tutorials are done, rechecking the whole list whenever
 * one of them completes.
 */
#include "ui/hiders/UIHideCompletedTutorialChecker.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "core/tutorial/ITutorialProgress.h"

namespace campfire {

void UIHideCompletedTutorialChecker::InjectChecker(engine::di::Injector& injector) { _tutorials = &injector.Get<ITutorialProgress>(); }

void UIHideCompletedTutorialChecker::CheckConditions() {
    bool all = true;
    // With {A, B} and only A completed the result is false. Without a progress source a non-empty
    // list also gives false.
    for (eTutorials t : _tutorialBlacklist) all = all && _tutorials && _tutorials->IsTutorialCompleted(t);
    SetHideState(all);
}

void UIHideCompletedTutorialChecker::Subscribe() {
    if (!_tutorials) return;
    _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials id) {
        // The event only prompts a new look, so IsTutorialCompleted must already be true for this
        // id when it is raised.
        if (std::find(_tutorialBlacklist.begin(), _tutorialBlacklist.end(), id) != _tutorialBlacklist.end()) CheckConditions();
    });
}

void UIHideCompletedTutorialChecker::Unsubscribe() {
    _completed.Reset();
}

}  // namespace campfire
