/*
 * Tracks one survivor's level against a target level. The survivor is looked up when parameters
 * are made or loaded, and that pointer then serves the description, the subscription and the go
 * button, so one of those two calls must come before Subscribe.
 */
#include "progression/missions/kinds/LevelUpSurvivorMission.h"

#include <memory>

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorUpgradeWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void LevelUpSurvivorMission::GetParameters() {
    auto* survivors = _injector->TryGet<SurvivorsModel>();
    _survivor = survivors ? survivors->GetSurvivor(_config.TargetID) : nullptr;
    // Progress starts from the level already reached: a level 3 survivor with a target of 5 starts
    // at 3 of 5, not 0.
    SetParameters(_survivor ? static_cast<float>(_survivor->Level()) : 0.f, _config.Parameter);
    Describe();
    AMission::GetParameters();
}

void LevelUpSurvivorMission::LoadParameters() {
    auto* survivors = _injector->TryGet<SurvivorsModel>();
    _survivor = survivors ? survivors->GetSurvivor(_config.TargetID) : nullptr;
    // A running mission reads the level afresh on load; a completed one keeps the parameters it
    // has.
    if (!IsCompleted()) SetParameters(_survivor ? static_cast<float>(_survivor->Level()) : 0.f, _config.Parameter);
    Describe();
    AMission::LoadParameters();
}

void LevelUpSurvivorMission::Describe() {
    SetDescription({Idle(Params().TargetValue), _survivor ? _survivor->Name() : std::string()});
}

void LevelUpSurvivorMission::Subscribe() {
    // Several levels from one award are one event: +1.
    if (_survivor) _subscription = _survivor->OnLevelUp.Subscribe([this] { Count(1); });
}

void LevelUpSurvivorMission::FocusOnMissionTarget() {
    if (!_survivor || !_survivor->IsUnlocked() || !_windows) return;
    auto request = std::make_shared<SurvivorUpgradeWindowRequest>();
    request->Survivor = _survivor;
    if (auto* units = _injector->TryGet<UnitsModel>()) request->Unit = units->GetUnitBySurvivorID(_survivor->Id());
    request->QueueType = eWindowQueueType::Force;
    _windows->RequestWindow(request);
}

}  // namespace campfire
