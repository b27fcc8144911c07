#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialModel;

// Waits for the start cutscene's end; done at once when it is over.
class WaitForFinishCinematicStep : public ATutorialStep {
public:
    WaitForFinishCinematicStep() = default;
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    TutorialModel* _model = nullptr;
    engine::Subscription _finished;
};

}  // namespace campfire
