#pragma once

#include <glm/glm.hpp>

namespace engine::render {

// A half line; `direction` is unit length.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine::render
