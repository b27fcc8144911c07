#include "world/camera/CameraZoomScale.h"

#include "engine/scene/Transform.h"
#include "world/camera/CameraController.h"

namespace campfire {

void CameraZoomScale::Inject(engine::di::Injector& injector) {
    _camera = injector.TryGet<CameraController>();
    if (_camera) _cameraAlive = _camera->AliveToken();
}

void CameraZoomScale::Enable() {
    if (!_camera || _token || _cameraAlive.expired()) return;
    _token = _camera->OnZoomChanged.Add([this](CameraZoomInfo info) { ApplyZoom(info.ZoomValueNormalized); });
    ApplyZoom(_camera->CurrentZoomValueNormalized());
}

void CameraZoomScale::Disable() {
    if (_camera && _token && !_cameraAlive.expired()) _camera->OnZoomChanged.Remove(_token);
    _token = 0;
}

void CameraZoomScale::ApplyZoom(float normalized) {
    const float s = 1.f + normalized * ScaleCoefficient;
    GetTransform().SetLocalScale({s, s, 1.f});
}

}  // namespace campfire
