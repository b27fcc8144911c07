#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class GameUpdateProviderService;

// Done after some seconds of real time: a paused game does not stop it.
class WaitStep : public ATutorialStep {
public:
    explicit WaitStep(float waitTime) : _waitTime(waitTime) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override { _tick.Reset(); }

private:
    float _waitTime;
    double _waited = 0.0;
    GameUpdateProviderService* _updates = nullptr;
    engine::Subscription _tick;
};

}  // namespace campfire
