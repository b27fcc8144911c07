#pragma once

#include <glm/glm.hpp>

namespace campfire {

// Pulls a flying particle into its target ever harder: at lifetime share t the particle is
// moved by t^5 (clamped to 0..1) of the way to the target, so it lands at the end of its life.
class UIParticlesToTarget {
public:
    static float Weight(float lifetimeShare);
    static glm::vec3 Home(const glm::vec3& position, const glm::vec3& target, float lifetimeShare);
};

}  // namespace campfire
