/*
 * Stops the camera's follow and finishes in the same call; when no camera was injected it only
 * finishes.
 */
#include "progression/tutorial/steps/StopFollowCameraStep.h"

#include "engine/di/Injector.h"
#include "world/camera/CameraController.h"

namespace campfire {

void StopFollowCameraStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>(); }

void StopFollowCameraStep::Start() {
    if (_camera) _camera->FollowStop();
    FinishStep();
}

}  // namespace campfire
