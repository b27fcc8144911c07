#pragma once

#include <string>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Types a new text into the open dialog.
class UpdateDialogTutorialStep : public ATutorialStep {
public:
    UpdateDialogTutorialStep(bool isLeft, std::string text) : _isLeft(isLeft), _text(std::move(text)) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _isLeft;
    std::string _text;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
