/*
 * Sets the flag and the blocker object before raising the event, so a listener that asks
 * IsUiBlocked sees the new state.
 */
#include "core/overlays/UiOverlayInputBlockerController.h"

#include "engine/scene/SceneObject.h"

namespace campfire {

void UiOverlayInputBlockerController::Awake() {
    View::Awake();
    Unblock();
}

void UiOverlayInputBlockerController::Block() {
    _blocked = true;
    if (_inputBlocker) _inputBlocker->SetActive(true);
    OnUiBlockStatusUpdate.Raise();
}

void UiOverlayInputBlockerController::Unblock() {
    _blocked = false;
    if (_inputBlocker) _inputBlocker->SetActive(false);
    OnUiBlockStatusUpdate.Raise();
}

// With a blocker object its own active flag decides, even if other code switched it.
bool UiOverlayInputBlockerController::IsUiBlocked() const { return _inputBlocker ? _inputBlocker->ActiveSelf() : _blocked; }

}  // namespace campfire
