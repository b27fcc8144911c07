/*
 * Adds or removes the marker's canvas, then finishes; both calls pass true, where the tappable
 * lift in ShowUiElementOverMaskStep passes false.
 */
#include "progression/tutorial/steps/HighlightElementStep.h"

#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void HighlightElementStep::Start() {
    WithMarker(_markerType, [this](TutorialMarker& marker) {
        if (_needHighlight) marker.AddCanvas(true, TutorialMarker::kTutorialSortingOrder);
        else marker.RemoveCanvas(true);
        FinishStep();
    });
}

}  // namespace campfire
