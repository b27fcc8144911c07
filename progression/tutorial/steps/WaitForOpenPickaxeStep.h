#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class IPickaxeActivity;

// Done once the expedition is shown.
class WaitForOpenPickaxeStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
