#pragma once

#include <glm/glm.hpp>

namespace campfire {

// What the ambience reads of the camera for one wave or one grid.
struct AmbienceView {
    glm::vec3 position{0.f};          // the camera's look point on the ground
    glm::vec3 flatForward{0.f, 0.f, 1.f};  // the view direction on the ground, unit
    float orthographicSize = 5.f;     // half the visible height
    float aspect = 0.5625f;           // width / height
    float normalizedZoom = 0.f;       // 0 fully in, 1 fully out

    // Right of the flat direction: the cross product of it and world up.
    glm::vec3 Right() const { return {-flatForward.z, 0.f, flatForward.x}; }
};

// The campfire's light: no effect starts within `range` (plus an effect's own margin) of it.
struct AmbienceCampfire {
    glm::vec3 center{0.f};
    float range = 0.f;
};

}  // namespace campfire
