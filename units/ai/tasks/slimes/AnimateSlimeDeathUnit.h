#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"

namespace campfire {

// A tapped-out slime plays its death; at its animation signal (or after 2 s without one) it
// bursts in a splash.
class AnimateSlimeDeathUnit : public AUnitAction {
public:
    static constexpr float kDeathAnimLimit = 2.f;
    static constexpr float kAfterTrigger = 0.1f;
    static constexpr float kBurstHeight = 0.75f;
    static constexpr float kBurstTime = 1.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float DeathAnimLimit() const { return _deathAnimLimit; }

private:
    void Burst();

    float _deathAnimLimit = kDeathAnimLimit;
    engine::Subscription _trigger;
};

}  // namespace campfire
