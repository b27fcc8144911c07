/*
 * OnStart starts the death and a timer, OnUpdate waits the timer out, and OnEnd does the kill, so
 * the kill also comes when the task is ended early on a unit still active. _started lets OnEnd act
 * once per start.
 */
#include "units/ai/tasks/battle/SelfDestroy.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"

namespace campfire {

void SelfDestroy::OnStart() {
    UnitControllers* modules = Controllers();
    _started = modules != nullptr;
    _deathAnimLimit = kDeathAnimLimit;
    if (modules && modules->Animate) {
        modules->Animate->SetState(eAnimState::Battle_Death);
        // Any trigger counts, not just one kind. Dropping the subscription inside its own callback
        // keeps later events from setting the timer back again.
        _triggers = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger) {
            _deathAnimLimit = kAfterTrigger;
            _triggers.Reset();
        });
    }
}

engine::bt::TaskStatus SelfDestroy::OnUpdate() {
    if (_deathAnimLimit >= 0.f) {
        _deathAnimLimit -= BattleUnits::DeltaTime(*this);
        return engine::bt::TaskStatus::Running;
    }
    return engine::bt::TaskStatus::Success;
}

// A tree stopped because its unit is leaving kills nothing: the unit is already going.
void SelfDestroy::OnEnd() {
    _triggers.Reset();
    if (!_started) return;
    _started = false;
    Unit* unit = GetUnit();
    if (!unit) return;
    if (unit->Controllers().Animate) unit->Controllers().Animate->SetState(eAnimState::Reset);
    if (unit->Object().ActiveInHierarchy()) unit->KillUnit();
}

}  // namespace campfire
