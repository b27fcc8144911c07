#include "progression/tutorial/steps/MoveCameraToSlimeStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/core/eUnitType.h"
#include "world/camera/CameraController.h"

namespace campfire {

void MoveCameraToSlimeStep::Inject(engine::di::Injector& injector) { _camera = injector.TryGet<CameraController>();
    _units = injector.TryGet<UnitsModel>(); }

void MoveCameraToSlimeStep::Start() {
    Unit* unit = _units ? _units->GetUnitWithType(eUnitType::Slime) : nullptr;
    if (!_camera || !unit) {
        engine::log::Warning("TUTORIAL :: slime: no unit to look at; the camera stays");
        FinishStep();
        return;
    }
    CameraFocusParams focus;
    focus.LookPoint = unit->Position();
    focus.Zoom = _zoom;
    focus.Time = _time;
    focus.OnComplete = [this] {
        _camera->FocusStop(false, false);
        FinishStep();
    };
    _camera->Focus(std::move(focus));
}

void MoveCameraToSlimeStep::Dispose() {
    if (_camera) _camera->FocusStop(false, false);
}

}  // namespace campfire
