/*
 * Declares a step that switches the full shading on its own, apart from any dialog or click step.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Shows or fades out the full shading.
class ShowShadingStep : public ATutorialStep {
public:
    ShowShadingStep(bool needShow, bool needInteract, bool isOpaque) : _needShow(needShow), _needInteract(needInteract), _isOpaque(isOpaque) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    // _needInteract and _isOpaque are used only when showing.
    bool _needShow, _needInteract, _isOpaque;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
