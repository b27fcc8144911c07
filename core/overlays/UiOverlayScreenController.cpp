/*
 * Changes the shown flag and the canvas group together; nothing here runs on waking, unlike the
 * loader.
 */
#include "core/overlays/UiOverlayScreenController.h"

#include "core/overlays/OverlayCanvasGroup.h"

namespace campfire {

void UiOverlayScreenController::Show() {
    _shown = true;
    OverlayCanvasGroup::Set(_canvasGroup, true);
}

void UiOverlayScreenController::Hide() {
    _shown = false;
    OverlayCanvasGroup::Set(_canvasGroup, false);
}

}  // namespace campfire
