/*
 * Shows or hides the full shading, then finishes; hiding passes false, so the shading does not
 * vanish instantly.
 */
#include "progression/tutorial/steps/ShowShadingStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void ShowShadingStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ShowShadingStep::Start() {
    if (_needShow) _utils->ShowShading(_needInteract, _isOpaque);
    else _utils->HideShading(false);
    FinishStep();
}

}  // namespace campfire
