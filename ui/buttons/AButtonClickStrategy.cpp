/*
 * Holds the callbacks, delay and routine handle that the click strategies share, and their common
 * cancellation.
 */
#include "ui/buttons/AButtonClickStrategy.h"

#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

AButtonClickStrategy::AButtonClickStrategy(UIButtonComponent& button, std::function<void()> onClicked, float delay,
                                           std::function<void()> onPreClick)
    : _buttonComponent(button), _onClicked(std::move(onClicked)), _onPreClick(std::move(onPreClick)), _delayInvokeTime(delay) {}

void AButtonClickStrategy::StopRoutine() {
    if (_pointerClick) _buttonComponent.StopRoutine(_pointerClick);
}

// A routine stopped in mid-wait never reaches its own SetCanClick(true), so the gate is reopened
// here.
void AButtonClickStrategy::Dispose() {
    StopRoutine();
    SetCanClick(true);
}

}  // namespace campfire
