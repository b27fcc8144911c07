#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Shows or hides the survivor upgrade info panel.
class ShowSurvivorUpgradeInfoStep : public ATutorialStep {
public:
    explicit ShowSurvivorUpgradeInfoStep(bool needShow) : _needShow(needShow) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needShow;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
