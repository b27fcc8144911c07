#include "world/camera/CameraZoomScale.h"

#include "engine/scene/Transform.h"
#include "world/camera/CameraController.h"

namespace campfire {

void CameraZoomScale::Inject(engine::di::Injector& injector) {
    // A label outside the island scene (a unit made for a window or a test) has no camera to follow.
    _camera = injector.TryGet<CameraController>();
    // Held for the label's life; it ends quietly if the rig goes first.
    if (_camera)
        _zoomChanged = _camera->OnZoomChanged.Subscribe([this](CameraZoomInfo info) {
            if (_following) ApplyZoom(info.ZoomValueNormalized);
        });
}

void CameraZoomScale::Enable() {
    if (_following || !_zoomChanged.Active()) return;
    _following = true;
    ApplyZoom(_camera->CurrentZoomValueNormalized());
}

void CameraZoomScale::Disable() {
    _following = false;
}

void CameraZoomScale::ApplyZoom(float normalized) {
    const float s = 1.f + normalized * ScaleCoefficient;
    GetTransform().SetLocalScale({s, s, 1.f});
}

}  // namespace campfire
