#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class IPickaxeActivity;

// Waits until the expedition is shown; done at once when it is.
class WaitForOpenPickaxeStep : public ATutorialStep {
public:
    WaitForOpenPickaxeStep() = default;
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    IPickaxeActivity* _activity = nullptr;
    engine::Subscription _changes;
};

}  // namespace campfire
