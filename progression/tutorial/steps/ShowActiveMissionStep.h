#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class ShowActiveMissionItemSignal;

// Shows or hides the running mission's item on the HUD.
class ShowActiveMissionStep : public ATutorialStep {
public:
    explicit ShowActiveMissionStep(bool needShow) : _needShow(needShow) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needShow;
    ShowActiveMissionItemSignal* _signal = nullptr;
};

}  // namespace campfire
