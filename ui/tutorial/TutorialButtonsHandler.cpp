/*
 * Forwards clicks from bound buttons to a single replaceable action. Awake and
 * SetTargetUiButtonComponent both go through Bind, so they may run in either order.
 */
#include "ui/tutorial/TutorialButtonsHandler.h"

#include <algorithm>

#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowShadingClick.h"

namespace campfire {

void TutorialButtonsHandler::Awake() {
    if (_buttonComponent) Bind(_buttonComponent);
}

void TutorialButtonsHandler::SetTargetUiButtonComponent(UIButtonComponent* button) {
    _buttonComponent = button;
    if (button) Bind(button);
}

void TutorialButtonsHandler::Bind(UIButtonComponent* button) {
    // A second subscription to the same button would run the action twice for one click.
    if (std::find(_bound.begin(), _bound.end(), button) != _bound.end()) return;
    _bound.push_back(button);
    _clicks.push_back(button->OnClicked.Subscribe([this] { ButtonClick(); }));
}

void TutorialButtonsHandler::ButtonClick() {
    // The step may drop its listener (or replace it) while it runs.
    if (auto action = _clickAction) action();
}

void TutorialButtonsHandler::SetInteract(bool interact) {
    if (_buttonComponent) _buttonComponent->SetInteractivity(interact);
    if (_shadingClick) _shadingClick->interactable = interact;
}

void TutorialButtonsHandler::OnDestroy() {
    // The subscriptions capture this, so they are dropped along with the handler.
    _clicks.clear();
    _bound.clear();
}

}  // namespace campfire
