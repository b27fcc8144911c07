#pragma once

#include "config/CameraConfig.h"
#include "world/camera/CameraParams.h"

namespace campfire {

class CameraController;

// Pinch zoom: the pinch sets a target inside the limits and a spring eases the zoom onto it.
class CameraZoomModule {
public:
    CameraZoomModule(CameraController& controller, const CameraZoomConfig& config, float startZoom);

    void OnPinchStateChanged(CameraTouchState state);
    // Previous minus current finger distance, in screen widths: positive when the fingers close.
    void OnPinchMoveProgress(float pinchDelta);
    void Tick(float dt);
    void Reset();
    void SetTarget(float zoom) { _targetZoom = zoom; }

    float TargetZoom() const { return _targetZoom; }
    float ZoomFar() const { return _config.ZoomFar; }
    float ZoomNear() const { return _config.ZoomClose; }
    const CameraZoomConfig& Config() const { return _config; }

private:
    CameraController& _controller;
    CameraZoomConfig _config;
    float _cameraStartZoom = 0.f;
    float _targetZoom = 0.f;
    float _zoomVelocity = 0.f;
};

}  // namespace campfire
