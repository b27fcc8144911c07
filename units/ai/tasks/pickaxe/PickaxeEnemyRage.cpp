/*
 * Plays the rage state and stays Running until its RageExit event arrives or the time limit runs
 * out. Both ways go through OnStateExit, which sets the status that OnUpdate returns.
 */
#include "units/ai/tasks/pickaxe/PickaxeEnemyRage.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/resources/UnitResources.h"

namespace campfire {

void PickaxeEnemyRage::OnStart() {
    _triggered = false;
    _status = engine::bt::TaskStatus::Running;
    _currentTimer = kRageLimit;
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) {
        // Subscribed before SetState, so an exit raised during the change of state is already
        // heard.
        _exits = modules->Animate->OnStateExit.Subscribe([this](eAnimationTrigger t) { OnStateExit(t); });
        modules->Animate->SetState(eAnimState::Battle_Rage);
    }
    if (modules && modules->Resources) modules->Resources->StartProcessing();
}

engine::bt::TaskStatus PickaxeEnemyRage::OnUpdate() {
    _currentTimer -= BattleUnits::DeltaTime(Data());
    // The timeout poses as the awaited event to end the task the same way; without an animator
    // this is the only way it ends.
    if (_currentTimer <= 0.f && !_triggered) OnStateExit(eAnimationTrigger::RageExit);
    return _status;
}

void PickaxeEnemyRage::OnStateExit(eAnimationTrigger trigger) {
    // Exits of other states, such as the one being left for the rage, must not end the roar.
    if (trigger != eAnimationTrigger::RageExit) return;
    _triggered = true;
    _exits.Reset();
    _status = engine::bt::TaskStatus::Success;
}

void PickaxeEnemyRage::OnEnd() { _exits.Reset(); }

}  // namespace campfire
