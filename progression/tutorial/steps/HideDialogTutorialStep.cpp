/*
 * Hides the left dialog and finishes in the same call; Inject must come first, since Start uses
 * _utils unchecked.
 */
#include "progression/tutorial/steps/HideDialogTutorialStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void HideDialogTutorialStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void HideDialogTutorialStep::Start() {
    _utils->HideLeftDialog();
    FinishStep();
}

}  // namespace campfire
