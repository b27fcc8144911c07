/*
 * Removes the canvas of the marker that WithMarker supplies, then finishes inside that callback.
 */
#include "progression/tutorial/steps/HideElementOverMaskStep.h"

#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void HideElementOverMaskStep::Start() {
    WithMarker(_markerName, [this](TutorialMarker& marker) {
        marker.RemoveCanvas(false);
        FinishStep();
    });
}

}  // namespace campfire
