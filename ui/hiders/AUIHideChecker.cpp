/*
 * Keeps one visibility flag and calls back only when it flips. Setup must precede Dispose, and a
 * second Setup first drops the old subscriptions.
 */
#include "ui/hiders/AUIHideChecker.h"

namespace campfire {

void AUIHideChecker::Setup(std::function<void()> callback) {
    if (_subscribed) Unsubscribe();
    _onUpdateCallback = std::move(callback);
    CanShow = true;
    // Runs after the callback is stored, so a condition that already fails reports itself during
    // Setup.
    CheckConditions();
    Subscribe();
    _subscribed = true;
}

void AUIHideChecker::Dispose() {
    if (_subscribed) Unsubscribe();
    _subscribed = false;
    _onUpdateCallback = nullptr;
}

void AUIHideChecker::SetHideState(bool canShow) {
    if (canShow == CanShow) return;
    CanShow = canShow;
    TriggerUpdate();
}

void AUIHideChecker::TriggerUpdate() {
    if (_onUpdateCallback) {
        // Calls a copy, because the callback may lead to Dispose, which clears the member while it
        // would still be running.
        auto callback = _onUpdateCallback;
        callback();
    }
}

}  // namespace campfire
