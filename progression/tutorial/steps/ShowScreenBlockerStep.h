/*
 * Declares one step for both directions: a blocker shown by one instance can be hidden by another
 * with needShow false.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Shows or hides the full-screen blocker.
class ShowScreenBlockerStep : public ATutorialStep {
public:
    explicit ShowScreenBlockerStep(bool needShow) : _needShow(needShow) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needShow;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
