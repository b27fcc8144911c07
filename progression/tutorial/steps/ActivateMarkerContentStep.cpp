/*
 * Switches a marker's content on or off and finishes in the same call; a missing marker is passed
 * over, not waited for as in AMarkerStep.
 */
#include "progression/tutorial/steps/ActivateMarkerContentStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ActivateMarkerContentStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ActivateMarkerContentStep::Start() {
    if (TutorialMarker* marker = _utils->MarkerGet(_markerType)) marker->ActivateContent(_needActivate);
    FinishStep();
}

}  // namespace campfire
