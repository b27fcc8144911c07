/*
 * Hides the tutorial pointer and finishes in the same call; Inject must run before Start, which
 * needs _utils.
 */
#include "progression/tutorial/steps/HidePointerStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void HidePointerStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void HidePointerStep::Start() {
    _utils->HidePointer();
    FinishStep();
}

}  // namespace campfire
