#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Ray.h"
#include "engine/render/ReferenceSpace.h"

namespace campfire {

// The projection of the island camera, as plain numbers: what the renderer's camera is set
// to, and the maths of screen rays without one. The camera looks along its +z axis with +y up;
// screen points are pixels from the top-left, y down.
class CameraLens {
public:
    bool orthographic = true;
    float fieldOfView = 50.f;       // vertical, degrees
    float orthographicSize = 20.f;  // half the view's height
    float nearClip = 0.3f;
    float farClip = 200.f;
    unsigned cullingMask = ~0u;
    bool enabled = true;
    glm::vec2 screenSize{engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight};

    float Aspect() const { return screenSize.y > 0.f ? screenSize.x / screenSize.y : 1.f; }

    engine::render::Ray ScreenPointToRay(const glm::vec3& position, const glm::quat& rotation, glm::vec2 screen) const;
    // x, y in pixels; z the distance in front of the camera.
    glm::vec3 WorldToScreen(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& world) const;
};

}  // namespace campfire
