/*
 * Turns pointer events into button events and lets a replaceable strategy decide when the click
 * fires. A normal tap moves the state from Ready to Down to Up, and the click then adds Ready
 * again. The strategy is told of a step only when the state allows it. Disabling the object or
 * replacing the strategy cancels pending work and returns the state to Ready.
 */
#include "ui/buttons/UIButtonComponent.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/ButtonHoldClickStrategy.h"
#include "ui/buttons/ButtonIgnoreClickStrategy.h"
#include "ui/buttons/ButtonInstantClickStrategy.h"
#include "ui/buttons/ButtonSingleClickStrategy.h"

namespace campfire {

// The returned function captures this button and must not outlive it.
std::function<void()> UIButtonComponent::ClickRaiser() {
    return [this] { OnClicked.Raise(); };
}

std::function<void()> UIButtonComponent::PreClickRaiser() {
    return [this] { OnPreClick.Raise(); };
}

void UIButtonComponent::Awake() {
    // A strategy set before Awake wins over the authored name.
    if (!_clickStrategy) SetClickStrategyByName(strategyName);
}

void UIButtonComponent::OnDisable() {
    if (_clickStrategy) _clickStrategy->Dispose();
    _state = CustomButtonState::Bttn_Ready;
}

void UIButtonComponent::OnDestroy() {
    if (_clickStrategy) _clickStrategy->Dispose();
    _clickStrategy.reset();
}

void UIButtonComponent::SetClickStrategyByName(const std::string& name) {
    if (name == "ButtonInstantClickStrategy") return SetClickStrategy<ButtonInstantClickStrategy>();
    if (name == "ButtonIgnoreClickStrategy") return SetClickStrategy<ButtonIgnoreClickStrategy>();
    if (name == "ButtonHoldClickStrategy") return SetClickStrategy<ButtonHoldClickStrategy>();
    // An empty name takes the default silently; an unknown one takes it with a warning.
    if (!name.empty() && name != "ButtonSingleClickStrategy")
        engine::log::Warning("BUTTONS :: no click strategy is named [" + name + "] (on " + Object().Name() + "); the single click is used");
    SetClickStrategy<ButtonSingleClickStrategy>();
}

void UIButtonComponent::SetNewClickStrategy(std::unique_ptr<AButtonClickStrategy> strategy, std::type_index type) {
    // The old strategy's routine runs on this button, so it must be stopped before the strategy is
    // destroyed.
    if (_clickStrategy) _clickStrategy->Dispose();
    _clickStrategy = std::move(strategy);
    _clickStrategyType = type;
    _state = CustomButtonState::Bttn_Ready;
    OnStrategyUpdate.Raise();
}

void UIButtonComponent::SetInteractivity(bool interactable) {
    // Setting the same value again raises no event.
    if (interactable == _interactable) return;
    if (!interactable && _clickStrategy) _clickStrategy->Dispose();
    _interactable = interactable;
    OnInteractivityUpdate.Raise(interactable);
}

// Press, release and update events keep their listeners, so a UIButtonAnimator goes on working.
void UIButtonComponent::ClearCallbacks() {
    OnPreClick.Clear();
    OnClicked.Clear();
    OnClickedDisabled.Clear();
}

void UIButtonComponent::OnPointerDown() {
    // Raised before the checks, so listeners hear presses on a disabled button too.
    OnPressed.Raise();
    if (!_interactable || !_clickStrategy) return;
    if (_clickStrategy->CanClick() && (HasFlag(_state, CustomButtonState::Bttn_Ready) || HasFlag(_state, CustomButtonState::Bttn_Up))) {
        _state = CustomButtonState::Bttn_Down;
        _clickStrategy->OnPointerDown();
    }
}

void UIButtonComponent::OnPointerUp() {
    OnReleased.Raise();
    // A press that was refused never set Down, so its release stops here.
    if (_state != CustomButtonState::Bttn_Down || !_clickStrategy) return;
    _state = CustomButtonState::Bttn_Up;
    _clickStrategy->OnPointerUp();
}

void UIButtonComponent::OnPointerClick() {
    // A tap on a button that does not take it says so once, on the click.
    if (!_interactable) {
        OnClickedDisabled.Raise();
        return;
    }
    // Raised at once, whatever the strategy; OnClicked is the one the strategy times.
    if (Object().ActiveInHierarchy()) onClick.Raise();
    if (!_clickStrategy) return;
    // The active check is repeated because an onClick listener may have just hidden the button.
    if (_clickStrategy->CanClick() && Object().ActiveInHierarchy() && HasFlag(_state, CustomButtonState::Bttn_Up)) {
        _state = _state | CustomButtonState::Bttn_Ready;
        _clickStrategy->OnPointerClick();
    }
}

}  // namespace campfire
