/*
 * The Hit trigger and the countdown in OnUpdate both lead to Hit(), and _triggered lets only the
 * first of them through. OnStart rearms the countdown and the flag before Begin().
 */
#include "units/ai/tasks/pickaxe/PlayerAttackRanged.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

void PlayerAttackRanged::OnStart() {
    _attackTimeLimit = kAttackTimeLimit;
    _triggered = false;
    Begin();
}

engine::bt::TaskStatus PlayerAttackRanged::OnUpdate() {
    if (_status == engine::bt::TaskStatus::Failure || !Target()) return engine::bt::TaskStatus::Failure;
    _attackTimeLimit -= BattleUnits::DeltaTime(Data());
    // Hit() sets _status itself, so a forced shot ends the attack in this same update.
    if (_attackTimeLimit <= 0.f && !_triggered) Hit();
    return _status;
}

void PlayerAttackRanged::OnAnimation(eAnimationTrigger trigger) {
    if (trigger == eAnimationTrigger::Hit) Hit();
}

// One shot per attack: a Hit after the forced one (or a second one) is no second blow.
void PlayerAttackRanged::Hit() {
    if (_triggered) return;
    // Set before the target check, so a shot without a target is spent too.
    _triggered = true;
    Unit* target = Target();
    if (!target) return;
    PlayWeaponSound();
    if (UnitObjects* objects = Objects()) objects->PlayObjectParticles(objects->GetActiveWeaponObject());
    DoDamageToTarget(target);
    _status = engine::bt::TaskStatus::Success;
}

}  // namespace campfire
