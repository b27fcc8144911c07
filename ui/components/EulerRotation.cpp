/*
 * Converts between Euler angles in degrees and quaternions, with one fixed rotation order.
 */
#include "ui/components/EulerRotation.h"

#include "base/geometry/TransformExtensions.h"

namespace campfire {

glm::quat EulerRotation::ToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // The rightmost factor acts first. For (90, 90, 0), +z is pitched to -y and the yaw leaves it
    // there; the reverse order would give +x.
    return glm::angleAxis(r.y, glm::vec3(0.f, 1.f, 0.f)) * glm::angleAxis(r.x, glm::vec3(1.f, 0.f, 0.f)) *
           glm::angleAxis(r.z, glm::vec3(0.f, 0.f, 1.f));
}

glm::vec3 EulerRotation::FromQuat(const glm::quat& rotation) { return TransformExtensions::EulerAngles(rotation); }

}  // namespace campfire
