#include "progression/tutorial/steps/MoveToFightSurvivorStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "world/camera/CameraController.h"

namespace campfire {

void MoveToFightSurvivorStep::Inject(engine::di::Injector& injector) {
    _camera = injector.TryGet<CameraController>();
    _battles = injector.TryGet<MapBattlesModel>();
}

void MoveToFightSurvivorStep::Start() {
    Unit* unit = _battles ? _battles->GetAnyBattleSurvivorUnit() : nullptr;
    if (_camera && unit) {
        CameraFollowParams follow;
        follow.FollowTarget = &unit->Object();
        follow.Zoom = _zoom;
        follow.Time = _time;
        _camera->Follow(follow);
    } else {
        engine::log::Warning("TUTORIAL :: no survivor in a battle for the camera to follow");
    }
    FinishStep();
}

void MoveToFightSurvivorStep::Dispose() {
    if (_camera) _camera->FollowStop();
}

}  // namespace campfire
