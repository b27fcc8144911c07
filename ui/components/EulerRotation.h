#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace campfire {

// Euler angles in degrees, applied z, then x, then y (yaw * pitch * roll), read back in
// [0, 360).
class EulerRotation {
public:
    EulerRotation() = delete;
    static glm::quat ToQuat(const glm::vec3& degrees);
    static glm::vec3 FromQuat(const glm::quat& rotation);
};

}  // namespace campfire
