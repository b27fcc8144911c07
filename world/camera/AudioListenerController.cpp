#include "world/camera/AudioListenerController.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/camera/CameraController.h"

namespace campfire {

float AudioListenerController::PositionZ(float zoom, float zoomClose, float zoomFar) {
    const float span = zoomFar - zoomClose;
    // A configuration with no zoom span leaves the listener at the camera.
    if (!std::isfinite(span) || std::fabs(span) < 1e-6f || !std::isfinite(zoom)) return 0.f;
    return (zoom - zoomClose) / span * MaxPositionZ;
}

void AudioListenerController::Update() {
    // The rig this listener sits under, looked up each frame: a few parents, never a rig that
    // has gone.
    const CameraController* camera = Object().GetComponentInParent<CameraController>();
    if (!camera) return;
    // The zoom range is the current scene's: the expedition's map has its own.
    const CameraForScene* scene = camera->SceneConfig();
    if (!scene) return;
    const float z = PositionZ(camera->CurrentZoomValue(), scene->ZoomConfig.ZoomClose, scene->ZoomConfig.ZoomFar);
    GetTransform().SetLocalPosition({0.f, 0.f, z});
}

}  // namespace campfire
