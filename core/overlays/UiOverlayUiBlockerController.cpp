/*
 * Every change of the count ends in Apply, which keeps the blocker object active exactly while the
 * count is above zero.
 */
#include "core/overlays/UiOverlayUiBlockerController.h"

#include "engine/scene/SceneObject.h"

namespace campfire {

void UiOverlayUiBlockerController::Awake() {
    View::Awake();
    // A Block made before waking stays in force.
    Apply();
}

void UiOverlayUiBlockerController::Block() {
    ++_blocks;
    Apply();
}

void UiOverlayUiBlockerController::Unblock() {
    if (_blocks > 0) --_blocks;
    Apply();
}

void UiOverlayUiBlockerController::Apply() {
    if (_inputBlocker) _inputBlocker->SetActive(_blocks > 0);
}

}  // namespace campfire
