/*
 * Copies the camera's current rotation onto the canvas, leaving its position alone; until
 * injection SetCamera does nothing.
 */
#include "world/hud/UICanvasToCamera.h"

#include "engine/scene/Transform.h"
#include "world/camera/CameraController.h"

namespace campfire {

void UICanvasToCamera::Inject(engine::di::Injector& injector) { _camera = &injector.Get<CameraController>(); }

void UICanvasToCamera::SetCamera() {
    if (_camera) GetTransform().SetRotation(_camera->CurrentRotation());
}

}  // namespace campfire
