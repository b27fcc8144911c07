#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"

namespace campfire {

// Plays the death, then kills the unit (its owner pools it): 2 s at most, or 0.2 s after the
// animation's first event.
class SelfDestroy : public AUnitAction {
public:
    static constexpr float kDeathAnimLimit = 2.f;
    static constexpr float kAfterTrigger = 0.2f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    float _deathAnimLimit = 0.f;
    bool _started = false;
    engine::Subscription _triggers;
};

}  // namespace campfire
