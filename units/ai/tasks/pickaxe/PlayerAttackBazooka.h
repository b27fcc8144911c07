#pragma once

#include <glm/vec3.hpp>

#include "units/ai/tasks/pickaxe/BasicPickaxeAttack.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// The hero fires a rocket: on the animation's Hit it leaves the barrel and flies straight to a
// point over the boss in half a second, where it bursts and the blow lands. The attack ends when
// both the rocket has landed and the animation has run out, in whichever order.
class PlayerAttackBazooka : public BasicPickaxeAttack {
public:
    static constexpr float kHitEffectLifetime = 2.f;
    static constexpr float kAimHeight = 1.f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float _projectileTime = 0.5f;

protected:
    void OnAnimation(eAnimationTrigger trigger) override;

private:
    void OnProjectileFired();
    void OnProjectileHit();
    void ReturnProjectile();

    float _projectileCurrent = 0.f;
    bool _flying = false;
    engine::SceneObject* _projectile = nullptr;
    glm::vec3 _projectileStart{0.f};
    glm::vec3 _projectileEnd{0.f};
    bool _targetHit = false;
    bool _sequenceEnd = false;
};

}  // namespace campfire
