/*
 * Maps a particle's lifetime share to a fifth-power weight and uses that to blend its position
 * towards the target.
 */
#include "ui/hud/UIParticlesToTarget.h"

#include <algorithm>
#include <cmath>

namespace campfire {

float UIParticlesToTarget::Weight(float t) {
    // Clamp would pass NaN on into the position, so any non-finite share counts as fully arrived.
    if (!std::isfinite(t)) return 1.f;
    const float w = t * t * t * t * t;
    return std::clamp(w, 0.f, 1.f);
}

glm::vec3 UIParticlesToTarget::Home(const glm::vec3& position, const glm::vec3& target, float t) {
    return position + Weight(t) * (target - position);
}

}  // namespace campfire
