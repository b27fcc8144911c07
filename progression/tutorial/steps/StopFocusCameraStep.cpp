/*
 * Ends the camera's focus with the two stored flags and finishes in the same call; when no camera
 * was injected it only finishes.
 */
#include "progression/tutorial/steps/StopFocusCameraStep.h"

#include "engine/di/Injector.h"
#include "world/camera/CameraController.h"

namespace campfire {

void StopFocusCameraStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>(); }

void StopFocusCameraStep::Start() {
    if (_camera) _camera->FocusStop(_savePosition, _saveZoom);
    FinishStep();
}

}  // namespace campfire
