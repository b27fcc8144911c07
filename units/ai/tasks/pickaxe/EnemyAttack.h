#pragma once

#include "units/ai/tasks/pickaxe/BasicPickaxeAttack.h"

namespace campfire {

// The boss strikes: the blow lands on the animation's Hit (or 2 s after the attack began) and
// the attack ends half a second later, so 2.5 s at most. It keeps turning to the hero meanwhile.
class EnemyAttack : public BasicPickaxeAttack {
public:
    static constexpr float kAttackTimeLimit = 2.f;
    static constexpr float kQueueDelay = 0.5f;
    static constexpr float kLookSpeed = 10.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

protected:
    void OnAnimation(eAnimationTrigger trigger) override;

private:
    void Hit();

    float _attackTimeLimit = 0.f;
    float _queueDelay = 0.f;
    bool _triggered = false;
};

}  // namespace campfire
