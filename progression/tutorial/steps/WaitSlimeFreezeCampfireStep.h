#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class MapSlimesModel;

// Done once a slime's frost lies on the campfire.
class WaitSlimeFreezeCampfireStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    MapSlimesModel* _slimes = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
