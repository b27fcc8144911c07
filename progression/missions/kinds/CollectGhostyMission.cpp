/*
 * Counts taps on souls, one for each click event, and leads the player to a soul on the map. A
 * fresh start counts from 0 and may skip the soul cooldown; a load goes through LoadCounting and
 * leaves the cooldown alone.
 */
#include "progression/missions/kinds/CollectGhostyMission.h"

#include "engine/di/Injector.h"
#include "engine/scene/Transform.h"
#include "progression/missions/MissionsModel.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "world/camera/CameraController.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

void CollectGhostyMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    SetDescription({Idle(Params().TargetValue)});
    AMission::GetParameters();
    // The list's first soul mission brings a soul at once.
    if (_missions && _missions->FilterMissionID(eMissionType::CollectGhosty) == _config.Id)
        if (auto* souls = _injector->TryGet<MapSoulsModel>()) souls->SkipCooldown();
}

void CollectGhostyMission::LoadParameters() {
    LoadCounting();
    SetDescription({Idle(Params().TargetValue)});
    AMission::LoadParameters();
}

void CollectGhostyMission::Subscribe() {
    if (auto* souls = _injector->TryGet<MapSoulsModel>()) _subscription = souls->OnSoulClicked.Subscribe([this] { Count(1); });
}

void CollectGhostyMission::FocusOnMissionTarget() {
    if (_windows) _windows->CloseAllWindows(false);
    auto* units = _injector->TryGet<UnitsModel>();
    auto* camera = _injector->TryGet<CameraController>();
    Unit* soul = units ? units->GetUnitWithType(eUnitType::SurvivorSoul) : nullptr;
    // The windows are already closed by now, so with no soul on the map the button still clears
    // the view.
    if (!soul || !camera) return;
    CameraFocusParams focus;
    focus.LookPoint = soul->GetTransform().Position();
    focus.Zoom = 8.f;
    focus.Time = 0.35f;
    // The focus is ended on arrival; the callback holds the camera, not the mission, so it doesn't
    // need the mission to last through the flight.
    focus.OnComplete = [camera] { camera->FocusStop(false, false); };
    camera->Focus(std::move(focus));
}

}  // namespace campfire
