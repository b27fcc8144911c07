#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class SurvivorsModel;

// Done when that survivor's unlock animation has finished; others' are ignored.
class WaitForSurvivorFinishUnlockStep : public ATutorialStep {
public:
    explicit WaitForSurvivorFinishUnlockStep(int survivorId) : _survivorId(survivorId) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    int _survivorId;
    SurvivorsModel* _survivors = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
