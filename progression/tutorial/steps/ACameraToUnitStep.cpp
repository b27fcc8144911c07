/*
 * Sends the camera to the unit a derived step names, in one of two ways. Inject fetches the camera
 * and then lets the derived step fetch its own needs, because Start asks for the unit straight
 * away.
 */
#include "progression/tutorial/steps/ACameraToUnitStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "world/camera/CameraController.h"

namespace campfire {

void ACameraToUnitStep::Inject(engine::di::Injector& injector) {
    _camera = injector.TryGet<CameraController>();
    InjectTarget(injector);
}

void ACameraToUnitStep::Start() {
    Unit* unit = TargetUnit();
    if (!_camera || !unit) {
        engine::log::Warning("TUTORIAL :: " + MissingTarget() + (_move == eCameraMove::Follow ? " for the camera to follow" : " for the camera; the step ends"));
        FinishStep();
        return;
    }
    if (_move == eCameraMove::Follow) {
        CameraFollowParams follow;
        follow.FollowTarget = &unit->Object();
        follow.Zoom = _zoom;
        follow.Time = _time;
        _camera->Follow(follow);
        FinishStep();
        return;
    }
    CameraFocusParams focus;
    // The position is read once, so a unit that walks on is not tracked; following is given the
    // object instead.
    focus.LookPoint = unit->GetTransform().Position();
    focus.Zoom = _zoom;
    focus.Time = _time;
    // The callback holds the step itself, so the step must outlive the flight.
    focus.OnComplete = [this] {
        _camera->FocusStop(false, false);
        FinishStep();
    };
    _camera->Focus(std::move(focus));
}

// Also ends a follow, which outlasts its step's finish.
void ACameraToUnitStep::Dispose() {
    if (!_camera) return;
    if (_move == eCameraMove::Follow)
        _camera->FollowStop();
    else
        _camera->FocusStop(false, false);
}

}  // namespace campfire
