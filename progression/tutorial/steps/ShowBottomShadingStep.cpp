/*
 * Shows or hides the bottom shading, then finishes; hiding passes false, so the shading does not
 * vanish instantly.
 */
#include "progression/tutorial/steps/ShowBottomShadingStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void ShowBottomShadingStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ShowBottomShadingStep::Start() {
    if (_needShow) _utils->ShowBottomShading(_needInteract);
    else _utils->HideBottomShading(false);
    FinishStep();
}

}  // namespace campfire
