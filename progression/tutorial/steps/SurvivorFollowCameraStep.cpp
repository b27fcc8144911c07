/*
 * Points the camera at one survivor's unit and finishes in the same call, without waiting for the
 * camera to get there. The follow is not undone by Start; Dispose stops it.
 */
#include "progression/tutorial/steps/SurvivorFollowCameraStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "world/camera/CameraController.h"

namespace campfire {

void SurvivorFollowCameraStep::Inject(engine::di::Injector& injector) {
    _camera = injector.TryGet<CameraController>();
    _units = injector.TryGet<UnitsModel>();
}

void SurvivorFollowCameraStep::Start() {
    // The model or the unit may be absent, so the pointer is tested together with the camera. If
    // either is missing, the warning is logged and the step still finishes.
    Unit* unit = _units ? _units->GetUnitBySurvivorID(_survivorId) : nullptr;
    if (_camera && unit) {
        CameraFollowParams follow;
        follow.FollowTarget = &unit->Object();
        follow.Zoom = _zoom;
        follow.Time = _time;
        _camera->Follow(follow);
    } else {
        engine::log::Warning("TUTORIAL :: no unit of survivor " + std::to_string(_survivorId) + " for the camera to follow");
    }
    FinishStep();
}

void SurvivorFollowCameraStep::Dispose() {
    if (_camera) _camera->FollowStop();
}

}  // namespace campfire
