#include "base/utils/MatrixExtensions.h"

#include <cmath>

namespace campfire {

glm::vec3 MatrixExtensions::exPosition(const glm::mat4& m) { return {m[3][0], m[3][1], m[3][2]}; }

glm::quat MatrixExtensions::exRotation(const glm::mat4& m) {
    const glm::vec3 forwardRaw{m[2][0], m[2][1], m[2][2]};
    const glm::vec3 upRaw{m[1][0], m[1][1], m[1][2]};
    const float forwardLength = glm::length(forwardRaw);
    if (!(forwardLength > 1e-12f)) return glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 forward = forwardRaw / forwardLength;

    glm::vec3 right = glm::cross(upRaw, forward);
    float rightLength = glm::length(right);
    if (!(rightLength > 1e-12f)) {
        // Up is zero or along forward: any roll will do, so take world up (or world Z when
        // looking straight up or down).
        const glm::vec3 fallbackUp = std::fabs(forward.y) < 0.999f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(0.f, 0.f, -1.f);
        right = glm::cross(fallbackUp, forward);
        rightLength = glm::length(right);
    }
    right /= rightLength;
    const glm::vec3 up = glm::cross(forward, right);
    // Columns map local X, Y, Z onto right, up, forward.
    return glm::quat_cast(glm::mat3(right, up, forward));
}

glm::vec3 MatrixExtensions::exScale(const glm::mat4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

}  // namespace campfire
