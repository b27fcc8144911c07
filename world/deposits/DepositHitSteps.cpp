#include "world/deposits/DepositHitSteps.h"

#include <algorithm>

#include "ui/tweens/Ease.h"

namespace campfire {

float DepositHitSteps::Progress(float remaining, float duration, EaseType easing) {
    const float share = duration > 0.f ? 1.f - remaining / duration : 1.f;
    return std::clamp(Ease::Do(std::clamp(share, 0.f, 1.f), easing), 0.f, 1.f);
}

glm::quat DepositHitSteps::Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat end = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(a * (1.f - t) + end * t);
}

}  // namespace campfire
