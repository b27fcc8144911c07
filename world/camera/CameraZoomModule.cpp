/*
 * Turns pinch movement into a target zoom and moves the controller's zoom towards it with a damped
 * velocity each tick. The controller holds the actual zoom; this module keeps only target and
 * velocity.
 */
#include "world/camera/CameraZoomModule.h"

#include <algorithm>

#include "world/camera/CameraController.h"

namespace campfire {

CameraZoomModule::CameraZoomModule(CameraController& controller, const CameraZoomConfig& config, float startZoom)
    : _controller(controller), _config(config), _cameraStartZoom(startZoom), _targetZoom(startZoom) {}

void CameraZoomModule::OnPinchStateChanged(CameraTouchState state) {
    // A new pinch drops the unfinished ease by making the present zoom the target.
    if (state == CameraTouchState::Begin) Reset();
}

void CameraZoomModule::OnPinchMoveProgress(float pinchDelta) {
    // std::clamp needs its low bound no higher than its high one: close 5 with far 3 pins the
    // target at 5.
    const float far = std::max(_config.ZoomFar, _config.ZoomClose);
    _targetZoom = std::clamp(_controller.CurrentZoomValue() + _config.ZoomSpeed * pinchDelta, _config.ZoomClose, far);
}

void CameraZoomModule::Tick(float dt) {
    const float current = _controller.CurrentZoomValue();
    const float m = _config.ZoomDamper * dt;
    const float damping = (1.f + m * dt) * (1.f + m * dt);
    _zoomVelocity = (_zoomVelocity - (current - _targetZoom) * m * m * dt) / damping;
    _controller.SetZoom(current + dt * _zoomVelocity, true);
}

void CameraZoomModule::Reset() {
    _cameraStartZoom = _controller.CurrentZoomValue();
    _targetZoom = _cameraStartZoom;
}

}  // namespace campfire
