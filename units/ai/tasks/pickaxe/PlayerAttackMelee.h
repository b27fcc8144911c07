#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "units/ai/tasks/pickaxe/BasicPickaxeAttack.h"

namespace campfire {

// The hero leaps to the boss in an arc, strikes and leaps back, each leg started by the
// animation's JumpStart; the attack ends with the animation's SequenceExit.
class PlayerAttackMelee : public BasicPickaxeAttack {
public:
    enum class eAttackState : std::int32_t { Start = 0, MoveToEnemy = 1, Attack = 2, MoveBack = 3, End = 4 };

    static constexpr float kArrived = 0.025f;
    static constexpr float kArcHeight = 0.5f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    float _flySpeed = 18.f;
    eAttackState State() const { return _state; }

protected:
    void OnAnimation(eAnimationTrigger trigger) override;

private:
    void OnMoveToUnit();
    void OnDamageTarget();
    void OnMoveFromUnit();
    void FlyToEnemy(float dt);
    void FlyBack(float dt);
    void SetJump(bool jump);

    glm::vec3 _attackPoint{0.f};
    glm::vec3 _startPoint{0.f};
    float _initialDistance = 0.f;
    eAttackState _state = eAttackState::Start;
};

}  // namespace campfire
