/*
 * Sends its text to the left or right dialog and finishes without waiting.
 */
#include "progression/tutorial/steps/UpdateDialogTutorialStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

// Get rather than TryGet, as Start uses the model without a null test.
void UpdateDialogTutorialStep::Inject(engine::di::Injector& injector) { _utils = &injector.Get<TutorialUtilsModel>(); }

void UpdateDialogTutorialStep::Start() {
    if (_isLeft) _utils->UpdateLeftDialog(_text);
    else _utils->UpdateRightDialog(_text);
    FinishStep();
}

}  // namespace campfire
