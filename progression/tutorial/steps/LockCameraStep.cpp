/*
 * Adds or removes the camera's movement and zoom locks as a pair, then finishes; without a camera
 * it only finishes.
 */
#include "progression/tutorial/steps/LockCameraStep.h"

#include "engine/di/Injector.h"
#include "world/camera/CameraController.h"

namespace campfire {

void LockCameraStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>(); }

void LockCameraStep::Start() {
    if (_camera) {
        if (_needLock) {
            _camera->AddInputLock(InputLock::LockedMovement);
            _camera->AddInputLock(InputLock::LockedZoom);
        } else {
            // Mirrors the two locks added above; one left out here would stay on.
            _camera->RemoveInputLock(InputLock::LockedMovement);
            _camera->RemoveInputLock(InputLock::LockedZoom);
        }
    }
    FinishStep();
}

}  // namespace campfire
