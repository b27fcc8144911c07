/*
 * Pans the controller's look point until the ground point grabbed at touch start lies under the
 * finger again. Begin records the grab, move input replaces the target, and Tick closes part of
 * the gap that Delta reports. After End, GlideStep shrinks that gap while Tick goes on panning by
 * what is left.
 */
#include "world/camera/CameraMovementModule.h"

#include <algorithm>
#include <limits>

#include "world/camera/CameraController.h"

namespace campfire {

CameraMovementModule::CameraMovementModule(CameraController& controller, const CameraMovementConfig& config,
                                           glm::vec3 touchTarget, glm::vec3 touchCameraOffset)
    : _controller(controller), _config(config), _touchCameraOffset(touchCameraOffset), _touchTarget(touchTarget) {}

glm::vec3 CameraMovementModule::Delta() const {
    // Zero right after Begin. Dragging the target 2 units along +x gives -2, so the view moves
    // against the finger.
    return (_controller.GetCameraLookPoint() + _touchCameraOffset) - (_touchTarget - _movedTotal);
}

void CameraMovementModule::OnTouchStateChanged(CameraTouchState state, glm::vec3 touchPoint) {
    if (state == CameraTouchState::Begin) {
        _gliding = false;
        _movedTotal = glm::vec3(0.f);
        _touchTarget = touchPoint;
        _touchCameraOffset = touchPoint - _controller.GetCameraLookPoint();
    } else if (state == CameraTouchState::End) {
        _gliding = true;
        _glidePower = _config.CameraDampPower;
        GlideStep(_controller.ScaledDeltaTime());
    }
}

void CameraMovementModule::Tick(float dt) {
    const glm::vec3 delta = Delta();
    if (glm::length(delta) <= _config.CameraMoveThreshold) return;
    // Capped at 1 so a long frame cannot overshoot: speed 10 over 0.25 s would give 2.5.
    const float k = std::clamp(_config.MoveSpeed * dt, 0.f, 1.f);
    const glm::vec3 step = delta * k;
    // Offsets the look point's own shift, so an unchanged target leaves Delta as it was when no
    // bound cuts the step.
    _movedTotal -= step;
    glm::vec3 look = _controller.GetCameraLookPoint() + step;
    if (_clampByBounds) {
        const glm::vec2 clamped = ClampToPolygon({look.x, look.z}, _bounds);
        if (clamped != glm::vec2(look.x, look.z)) look = glm::vec3(clamped.x, 0.f, clamped.y);
    }
    _controller.LookAtPoint(look);
}

void CameraMovementModule::GlideStep(float dt) {
    // End already takes a step, so a second call in the same frame must not damp twice.
    if (!_gliding || _glideFrame == _controller.FrameCount()) return;
    _glideFrame = _controller.FrameCount();
    const glm::vec3 rest = _controller.GetCameraLookPoint() + _touchCameraOffset;
    if (glm::length(Delta()) > _config.CameraMoveThreshold) {
        const float k = std::clamp(dt * _glidePower, 0.f, 1.f);
        // Easing both terms by k scales Delta by 1 - k: power 5 at 0.02 s leaves 90% of it.
        _movedTotal += (glm::vec3(0.f) - _movedTotal) * k;
        _touchTarget += (rest - _touchTarget) * k;
        _glidePower *= 1.f + dt * _config.CameraDampScaler;
        if (glm::length(Delta()) > _config.CameraMoveThreshold) return;  // on next frame
    }
    // Close enough: these two lines make Delta exactly zero, so Tick stops moving the view.
    _movedTotal = glm::vec3(0.f);
    _touchTarget = _controller.GetCameraLookPoint() + _touchCameraOffset;
    _gliding = false;
}

void CameraMovementModule::Reset() {
    _gliding = false;
    _movedTotal = glm::vec3(0.f);
    _touchCameraOffset = glm::vec3(0.f);
    _touchTarget = _controller.GetCameraLookPoint();
}

void CameraMovementModule::SetSceneBounds(std::vector<glm::vec2> points) {
    _bounds = std::move(points);
    // Points hold world x and z. An empty list also turns clamping on, but then leaves positions
    // unchanged.
    _clampByBounds = true;
}

glm::vec2 CameraMovementModule::ClampToPolygon(glm::vec2 p, const std::vector<glm::vec2>& poly) {
    if (poly.size() < 2) return poly.empty() ? p : poly.front();
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        // The first test rules out a.y == b.y, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    if (inside) return p;
    glm::vec2 best = poly.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Repeated corners give a zero-length edge, which counts as the single point a.
        const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const glm::vec2 q = a + ab * t;
        const float d = glm::distance(p, q);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

}  // namespace campfire
