#include "progression/tutorial/steps/MoveToDangerZoneSurvivorStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "world/camera/CameraController.h"

namespace campfire {

void MoveToDangerZoneSurvivorStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>();
    _units = injector.TryGet<UnitsModel>();
    _survivors = injector.TryGet<SurvivorsModel>(); }

void MoveToDangerZoneSurvivorStep::Start() {
    Unit* unit = _units && _survivors ? _units->GetUnitBySurvivorID(_survivors->GetSurvivorInDangerZone()) : nullptr;
    if (!_camera || !unit) {
        engine::log::Warning("TUTORIAL :: dark: no unit to follow; the camera stays");
        FinishStep();
        return;
    }
    CameraFollowParams follow;
    follow.FollowTarget = &unit->Object();
    follow.Zoom = _zoom;
    follow.Time = _time;
    _camera->Follow(follow);
    FinishStep();
}

void MoveToDangerZoneSurvivorStep::Dispose() {
    if (_camera) _camera->FollowStop();
}

}  // namespace campfire
