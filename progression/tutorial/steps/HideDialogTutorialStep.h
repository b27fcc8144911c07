/*
 * Declares the step that can take away a left dialog which DialogTutorialStep left open without
 * hideByClick.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Hides the left dialog.
class HideDialogTutorialStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
