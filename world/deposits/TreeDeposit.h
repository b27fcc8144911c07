#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/routines/Routine.h"
#include "ui/tweens/EaseType.h"
#include "world/deposits/BasicResourceDeposit.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// A tree: a strike leans its crown away from the striker, back past upright, then still.
class TreeDeposit : public BasicResourceDeposit {
public:
    static constexpr float kTiltAway = 7.f, kTiltBack = -3.f;  // degrees

    void OnAnimationHitBy(engine::Component* unit) override;
    bool IsHitAnimating() const { return static_cast<bool>(_hitRoutine); }
    // The world rotation of `angle` degrees about the axis that leans away from `striker`.
    static glm::quat Tilt(const glm::vec3& from, const glm::vec3& striker, float angle);

private:
    engine::Routine HitAnimRoutine(engine::SceneObject* root, glm::vec3 striker);
    engine::Routine SkewRoutine(engine::SceneObject* root, float animTime, glm::quat from, glm::quat to, EaseType easing);

    engine::RoutineHandle _hitRoutine;
};

}  // namespace campfire
