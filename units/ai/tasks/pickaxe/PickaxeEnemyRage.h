#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimationTrigger.h"

namespace campfire {

// The boss roars before the duel: its rage animation to the end, 3 s at most.
class PickaxeEnemyRage : public AUnitAction {
public:
    static constexpr float kRageLimit = 3.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnStateExit(eAnimationTrigger trigger);

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Running;
    float _currentTimer = 0.f;
    bool _triggered = false;
    engine::Subscription _exits;
};

}  // namespace campfire
