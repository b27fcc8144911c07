/*
 * Plays the walk state at a fixed speed for SpeedUpTime seconds, then succeeds so that the tree
 * can choose again.
 */
#include "units/ai/tasks/pickaxe/PickaxePlayerIdle.h"

#include "engine/bt/TaskFields.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void PickaxePlayerIdle::ReadFields(PickaxePlayerIdle& t, engine::bt::TaskFields& f) {
    f.Optional("UnitWalkSpeed", t.UnitWalkSpeed);
    f.Optional("SpeedUpTime", t.SpeedUpTime);
}

void PickaxePlayerIdle::OnStart() {
    _speedUpTimer = SpeedUpTime;
    UnitAnimate* animate = Controllers() ? Controllers()->Animate : nullptr;
    _initialSpeed = animate ? animate->WalkSpeed() : 0.f;
    if (animate) animate->SetState(eAnimState::Walk);
}

engine::bt::TaskStatus PickaxePlayerIdle::OnUpdate() {
    UnitAnimate* animate = Controllers() ? Controllers()->Animate : nullptr;
    _speedUpTimer -= BattleUnits::DeltaTime(Data());
    // Progress only measures how long the jog has lasted: 0.3 s into 0.75 s gives 0.4, still
    // Running. A time of 0 ends the task on its first update.
    const float progress = SpeedUpTime > 0.f ? 1.f - _speedUpTimer / SpeedUpTime : 1.f;
    // The full speed is set on each update, with no ramp.
    if (animate) animate->SetWalkSpeedParam(UnitWalkSpeed);
    return progress < 1.f ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
