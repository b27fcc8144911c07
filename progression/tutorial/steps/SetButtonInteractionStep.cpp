/*
 * Switches the buttons of the marker that WithMarker supplies; a marker without a button handler
 * only logs a warning, and the step still finishes.
 */
#include "progression/tutorial/steps/SetButtonInteractionStep.h"

#include "engine/log/Log.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void SetButtonInteractionStep::Start() {
    WithMarker(_markerType, [this](TutorialMarker& marker) {
        if (marker.ButtonsHandler()) marker.SetButtonsInteract(_isInteract);
        else engine::log::Warning("TUTORIAL :: the marker [" + _markerType + "] has no button handler to switch");
        FinishStep();
    });
}

}  // namespace campfire
