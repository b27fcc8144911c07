#include "progression/tutorial/steps/MoveToFightSurvivorStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "world/camera/CameraController.h"

namespace campfire {

void MoveToFightSurvivorStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>();
    _battles = injector.TryGet<MapBattlesModel>(); }

void MoveToFightSurvivorStep::Start() {
    Unit* unit = _battles ? _battles->GetAnyBattleSurvivorUnit() : nullptr;
    if (!_camera || !unit) {
        engine::log::Warning("TUTORIAL :: fight: no unit to follow; the camera stays");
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

void MoveToFightSurvivorStep::Dispose() {
    if (_camera) _camera->FollowStop();
}

}  // namespace campfire
