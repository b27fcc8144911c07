/*
 * Resets the layer of the marker's object if the marker is found at that moment, and finishes
 * either way, with no wait for a late marker.
 */
#include "progression/tutorial/steps/ResetLayerToDefaultStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ResetLayerToDefaultStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ResetLayerToDefaultStep::Start() {
    if (TutorialMarker* marker = _utils->MarkerGet(_markerType)) marker->ResetLayerToDefault();
    FinishStep();
}

}  // namespace campfire
