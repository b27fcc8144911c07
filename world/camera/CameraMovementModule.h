#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "config/CameraConfig.h"
#include "world/camera/CameraParams.h"

namespace campfire {

class CameraController;

// One-finger panning: the ground point first touched follows the finger, smoothed; after the
// finger lifts the view glides to a stop, braking harder every frame. The look point stays
// inside the bounds polygon once bounds are given.
class CameraMovementModule {
public:
    CameraMovementModule(CameraController& controller, const CameraMovementConfig& config, glm::vec3 touchTarget,
                         glm::vec3 touchCameraOffset);

    void OnTouchStateChanged(CameraTouchState state, glm::vec3 touchPoint);
    void OnMoveInput(glm::vec3 touchTarget) { _touchTarget = touchTarget; }
    void Tick(float dt);
    // The glide's step of this frame (scaled time); nothing when it is not gliding.
    void GlideStep(float dt);
    void Reset();
    void SetSceneBounds(std::vector<glm::vec2> points);

    // The ground distance between the point first touched and the point under the finger now.
    glm::vec3 Delta() const;
    bool IsGliding() const { return _gliding; }
    bool HasBounds() const { return _clampByBounds; }
    const std::vector<glm::vec2>& Bounds() const { return _bounds; }

    // The point itself when inside the polygon (even-odd), else the nearest point on its edges.
    static glm::vec2 ClampToPolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon);

private:
    CameraController& _controller;
    CameraMovementConfig _config;
    glm::vec3 _touchCameraOffset{0.f};
    glm::vec3 _touchTarget{0.f};
    glm::vec3 _movedTotal{0.f};
    bool _clampByBounds = false;
    std::vector<glm::vec2> _bounds;
    bool _gliding = false;
    float _glidePower = 0.f;
    std::int64_t _glideFrame = -1;  // one glide step per frame
};

}  // namespace campfire
