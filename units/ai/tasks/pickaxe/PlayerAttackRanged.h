#pragma once

#include "units/ai/tasks/pickaxe/BasicPickaxeAttack.h"

namespace campfire {

// The hero shoots from where it stands: the blow lands on the animation's Hit, or 2 s after the
// shot began when the animation sends none.
class PlayerAttackRanged : public BasicPickaxeAttack {
public:
    static constexpr float kAttackTimeLimit = 2.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

protected:
    void OnAnimation(eAnimationTrigger trigger) override;

private:
    void Hit();

    float _attackTimeLimit = 0.f;
    bool _triggered = false;
};

}  // namespace campfire
