/*
 * Declares a step that switches the bottom shading on its own, apart from any dialog.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Shows or fades out the bottom shading.
class ShowBottomShadingStep : public ATutorialStep {
public:
    ShowBottomShadingStep(bool needShow, bool needInteract) : _needShow(needShow), _needInteract(needInteract) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    // _needInteract is used only when showing; hiding ignores it.
    bool _needShow, _needInteract;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
