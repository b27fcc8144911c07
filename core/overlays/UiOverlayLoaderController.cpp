/*
 * Show and Hide switch the flag, the canvas group and the spinner object together, and waking
 * calls Hide, which overrides whatever visibility was authored.
 */
#include "core/overlays/UiOverlayLoaderController.h"

#include "core/overlays/OverlayCanvasGroup.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void UiOverlayLoaderController::Awake() {
    View::Awake();
    Hide();
}

void UiOverlayLoaderController::Show() {
    _shown = true;
    OverlayCanvasGroup::Set(_canvasGroup, true);
    if (_loader) _loader->SetActive(true);
}

void UiOverlayLoaderController::Hide() {
    _shown = false;
    OverlayCanvasGroup::Set(_canvasGroup, false);
    if (_loader) _loader->SetActive(false);
}

}  // namespace campfire
