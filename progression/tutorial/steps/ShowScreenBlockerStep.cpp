/*
 * Shows or hides the screen blocker and finishes in the same call; Inject must run first, since
 * Start uses _utils unchecked.
 */
#include "progression/tutorial/steps/ShowScreenBlockerStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void ShowScreenBlockerStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void ShowScreenBlockerStep::Start() {
    if (_needShow) _utils->ShowScreenBlocker();
    else _utils->HideScreenBlocker();
    FinishStep();
}

}  // namespace campfire
