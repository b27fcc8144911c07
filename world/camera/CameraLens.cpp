/*
 * Converts between pixels and world space for a camera whose position and rotation the caller
 * passes in. Both directions go through coordinates running from -1 to 1 with y up, so the pixel
 * formulas at either end must stay inverses. Orthographic rays run parallel from shifted origins,
 * while perspective rays fan out from the position.
 */
#include "world/camera/CameraLens.h"

#include <cmath>

namespace campfire {

namespace {
glm::vec2 Ndc(glm::vec2 screen, glm::vec2 size) {
    const float w = size.x > 0.f ? size.x : 1.f;
    const float h = size.y > 0.f ? size.y : 1.f;
    return {2.f * screen.x / w - 1.f, 1.f - 2.f * screen.y / h};
}
}  // namespace

engine::render::Ray CameraLens::ScreenPointToRay(const glm::vec3& position, const glm::quat& rotation, glm::vec2 screen) const {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec2 ndc = Ndc(screen, screenSize);
    engine::render::Ray ray;
    if (orthographic) {
        ray.origin = position + right * (ndc.x * orthographicSize * Aspect()) + up * (ndc.y * orthographicSize) + forward * nearClip;
        ray.direction = forward;
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        ray.direction = glm::normalize(forward + right * (ndc.x * t * Aspect()) + up * (ndc.y * t));
        // A slanted ray travels further to reach the near plane: 60 degrees off axis, 0.3 / 0.5
        // starts it 0.6 along.
        ray.origin = position + ray.direction * (nearClip / glm::dot(ray.direction, forward));
    }
    return ray;
}

glm::vec3 CameraLens::WorldToScreen(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    glm::vec2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographicSize * Aspect()), local.y / orthographicSize};
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // Avoids dividing by zero on the camera's own plane; a point behind keeps its negative z,
        // which mirrors x and y.
        const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        ndc = {local.x / (z * t * Aspect()), local.y / (z * t)};
    }
    return {(ndc.x + 1.f) * 0.5f * screenSize.x, (1.f - ndc.y) * 0.5f * screenSize.y, local.z};
}

}  // namespace campfire
