#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialModel;

// Done when the opening cinematic has finished.
class WaitForFinishCinematicStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    TutorialModel* _tutorial = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
