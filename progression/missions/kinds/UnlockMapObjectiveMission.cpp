/*
 * Tracks whether one map objective is completed, as 0 or 1 out of 1. The starting value comes from
 * the objective's save, later progress from the completion event. The go button blocks input,
 * closes the windows, flies the camera to the objective and, on arrival, unblocks input and asks
 * for the objective's popup.
 */
#include "progression/missions/kinds/UnlockMapObjectiveMission.h"

#include <memory>

#include "config/MapDataObjectiveJson.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/di/Injector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/objectives/MapObjective.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/MapObjectivesModelSave.h"
#include "world/objectives/MapObjectivesPopupRequest.h"

namespace campfire {

namespace {
// An objective with no save entry counts as not done.
float Done(engine::di::Injector& injector, std::int32_t id) {
    auto* objectives = injector.TryGet<MapObjectivesModel>();
    const ObjectiveSaveData* save = objectives ? objectives->GetSave(id) : nullptr;
    return save && save->Completed ? 1.f : 0.f;
}
}  // namespace

void UnlockMapObjectiveMission::GetParameters() {
    SetParameters(Done(*_injector, _config.TargetID), 1);
    Describe();
    AMission::GetParameters();
}

void UnlockMapObjectiveMission::LoadParameters() {
    LoadState(Done(*_injector, _config.TargetID));
    Describe();
    AMission::LoadParameters();
}

void UnlockMapObjectiveMission::Describe() {
    auto* objectives = _injector->TryGet<MapObjectivesModel>();
    const MapDataObjectiveJson* objective = objectives ? objectives->GetObjectiveConfig(_config.TargetID) : nullptr;
    // Both arguments are passed even without a config, so the description gets the same number of
    // them.
    if (objective)
        SetDescription({objective->Info.InteractButton, objective->Info.Name});
    else
        SetDescription({std::string(), std::string()});
}

void UnlockMapObjectiveMission::Subscribe() {
    auto* objectives = _injector->TryGet<MapObjectivesModel>();
    if (!objectives) return;
    _subscription = objectives->OnObjectiveCompleted.Subscribe([this](MapObjective* objective) {
        if (objective && objective->ConfigID() == _config.TargetID) Count(1);
    });
}

void UnlockMapObjectiveMission::FocusOnMissionTarget() {
    auto* objectives = _injector->TryGet<MapObjectivesModel>();
    auto* camera = _injector->TryGet<CameraController>();
    MapObjective* objective = objectives ? objectives->GetObjective(_config.TargetID) : nullptr;
    // Every early return has to stay above Block: the flight's OnComplete is what unblocks input,
    // so leaving after Block without a flight would keep it blocked.
    if (!objective || !objective->View() || !camera) return;
    auto* blocker = _injector->TryGet<UiOverlayInputBlockerController>();
    if (blocker) blocker->Block();
    if (_windows) _windows->CloseAllWindows(false);
    CameraFocusParams focus;
    // The look point is shifted from the objective on the ground plane: one at (10, 0, 10) is
    // viewed at (6.9, 0, 13.45).
    focus.LookPoint = objective->View()->GetTransform().Position() + glm::vec3(-3.1f, 0.f, 3.45f);
    focus.Zoom = 13.f;
    // The ID and the windows pointer are copied so that the callback needs nothing from the
    // mission, which may change while the camera flies.
    const std::int32_t id = _config.TargetID;
    auto* windows = _windows;
    focus.OnComplete = [camera, blocker, windows, id] {
        camera->FocusStop(false, false);
        if (blocker) blocker->Unblock();
        if (!windows) return;
        auto request = std::make_shared<MapObjectivesPopupRequest>();
        request->ObjectiveID = id;
        request->ShowWithShading = false;
        windows->RequestWindow(request);
    };
    camera->Focus(std::move(focus));
}

}  // namespace campfire
