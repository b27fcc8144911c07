/*
 * Adds a canvas with the given sorting order to the marker WithMarker supplies, then finishes.
 */
#include "progression/tutorial/steps/ShowUiElementOverMaskStep.h"

#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ShowUiElementOverMaskStep::Start() {
    WithMarker(_markerName, [this](TutorialMarker& marker) {
        marker.AddCanvas(false, _sortingOrder);
        FinishStep();
    });
}

}  // namespace campfire
