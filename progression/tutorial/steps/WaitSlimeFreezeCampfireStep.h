#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class MapSlimesModel;

// Waits until a slime has frozen the campfire; done at once when it is frozen.
class WaitSlimeFreezeCampfireStep : public ATutorialStep {
public:
    WaitSlimeFreezeCampfireStep() = default;
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    MapSlimesModel* _slimes = nullptr;
    engine::Subscription _changes;
};

}  // namespace campfire
