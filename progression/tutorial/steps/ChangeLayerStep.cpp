/*
 * Puts a marker on the named layer and finishes in the same call; if the marker is absent, nothing
 * changes and the script continues.
 */
#include "progression/tutorial/steps/ChangeLayerStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ChangeLayerStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ChangeLayerStep::Start() {
    if (TutorialMarker* marker = _utils->MarkerGet(_markerType)) marker->SetTutorialLayer(_layerName);
    FinishStep();
}

}  // namespace campfire
