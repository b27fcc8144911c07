#pragma once

#include <glm/glm.hpp>

#include "engine/routines/Routine.h"
#include "ui/tweens/EaseType.h"
#include "world/deposits/BasicResourceDeposit.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// A rock or vein: a strike squashes it flat, stretches it up with a little lift, then settles.
class StoneDeposit : public BasicResourceDeposit {
public:
    struct Step {
        glm::vec3 Scale;
        glm::vec3 Position;
        float Time;
        EaseType Easing;
    };

    void OnAnimationHitBy(engine::Component* unit) override;
    bool IsHitAnimating() const { return static_cast<bool>(_hitRoutine); }

protected:
    virtual const Step* Steps() const;
    virtual bool MovesPosition() const { return true; }

private:
    engine::Routine HitAnimRoutine(engine::SceneObject* root);
    engine::Routine SquiushRoutine(engine::SceneObject* root, float animTime, glm::vec3 scale, glm::vec3 position, EaseType easing);

    engine::RoutineHandle _hitRoutine;
};

}  // namespace campfire
