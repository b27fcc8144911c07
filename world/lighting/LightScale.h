#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

// The largest component of an object's world scale; a zero or broken scale reads as a tiny
// positive one so that edges relative to it stay finite.
inline float LargestWorldScale(const engine::SceneObject& object) {
    const glm::vec3 s = object.GetTransform().LossyScale();
    const float m = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return std::isfinite(m) && m > 1e-6f ? m : 1e-6f;
}

}  // namespace campfire
