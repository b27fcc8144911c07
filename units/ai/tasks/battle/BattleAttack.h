#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/tasks/battle/BasicIdleAttack.h"
#include "units/animation/eAnimState.h"
#include "units/animation/eAnimationTrigger.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// The attack of a turn: plays the attack animation and lands the blow on its Hit event (or
// 2 s after it began when the animation sends none), then waits half a second before the turn
// goes on. The unit keeps turning toward its target meanwhile.
class BattleAttack : public BasicIdleAttack {
public:
    static constexpr float kAttackTimeLimit = 2.f;
    static constexpr float kQueueDelay = 0.5f;
    static constexpr float kTurnSpeed = 10.f;

    static void ReadFields(BattleAttack& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    eAnimState _attackAnimation = eAnimState::Battle_Attack;

private:
    void OnAnimationTrigger(eAnimationTrigger trigger);
    void Hit();

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    float _attackTimeLimit = 0.f;
    float _queueDelay = 0.f;
    bool _triggered = false;
    engine::Subscription _triggers;
};

}  // namespace campfire
