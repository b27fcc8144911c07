#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ui/tweens/EaseType.h"

namespace campfire {

// The arithmetic every hit step shares.
class DepositHitSteps {
public:
    DepositHitSteps() = delete;

    // The eased share of a step of `duration` with `remaining` left, in [0, 1].
    static float Progress(float remaining, float duration, EaseType easing);
    // Normalised interpolation along the shorter way.
    static glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
};

}  // namespace campfire
