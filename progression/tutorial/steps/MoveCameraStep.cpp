/*
 * Starts a timed camera focus and finishes from its completion callback; with no camera it
 * finishes at once.
 */
#include "progression/tutorial/steps/MoveCameraStep.h"

#include "engine/di/Injector.h"
#include "world/camera/CameraController.h"

namespace campfire {

void MoveCameraStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>(); }

void MoveCameraStep::Start() {
    if (!_camera) {
        FinishStep();
        return;
    }
    CameraFocusParams focus;
    focus.LookPoint = _focusPosition;
    focus.Zoom = _zoom;
    focus.Time = _time;
    focus.OnComplete = [this] {
        _camera->FocusStop(false, false);
        FinishStep();
    };
    _camera->Focus(std::move(focus));
}

void MoveCameraStep::Dispose() {
    // Stops a flight cut short by disposal, whose completion callback still holds this step.
    if (_camera) _camera->FocusStop(false, false);
}

}  // namespace campfire
