/*
 * Does for the fixed popups' shading marker what SetButtonInteractionStep does for a chosen one:
 * switches its buttons, or warns without a handler, then finishes.
 */
#include "progression/tutorial/steps/SetShadingPopupInteractionStep.h"

#include "engine/log/Log.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void SetShadingPopupInteractionStep::Start() {
    WithMarker(kPopupsShadingMarker, [this](TutorialMarker& marker) {
        if (marker.ButtonsHandler()) marker.SetButtonsInteract(_isInteractive);
        else engine::log::Warning(std::string("TUTORIAL :: the marker [") + kPopupsShadingMarker + "] has no button handler to switch");
        FinishStep();
    });
}

}  // namespace campfire
