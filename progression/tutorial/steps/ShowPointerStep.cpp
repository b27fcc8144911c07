/*
 * Shows the pointer and finishes, by one of two paths: a fixed point is used at once, while a
 * marker goes through WithMarker and finishes in its callback.
 */
#include "progression/tutorial/steps/ShowPointerStep.h"

#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ShowPointerStep::Start() {
    if (!_isMarkerPosition) {
        _utils->ShowPointer(_pointerPosition, _isPointerRight, _isPointerUpend, _isWorld);
        FinishStep();
        return;
    }
    WithMarker(_markerType, [this](TutorialMarker& marker) {
        _utils->ShowPointerAt(marker, _isPointerRight, _isPointerUpend, _isWorld);
        FinishStep();
    });
}

}  // namespace campfire
