/*
 * OnStart arms two timers and subscribes to the animation's triggers. A Hit trigger lands the blow
 * and zeroes the attack timer, which lets OnUpdate go on to the queue delay; if none comes,
 * OnUpdate strikes by itself once that timer runs out. OnEnd drops the subscription, whose
 * callback captures this task.
 */
#include "units/ai/tasks/battle/BattleAttack.h"

#include "core/audio/eSoundType.h"
#include "units/ai/TaskEnumFields.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/ai/tasks/gathering/AnimStateLinks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitAudio.h"

namespace campfire {

using engine::bt::TaskStatus;

void BattleAttack::ReadFields(BattleAttack& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_attackAnimation", t._attackAnimation, false); }

void BattleAttack::OnStart() {
    const UnitAiVariables* vars = Variables();
    UnitControllers* modules = Controllers();
    if (!vars || !vars->BattleTarget || !modules) {
        // The stored Failure stops OnUpdate at its first test, before it reads timers left over
        // from an earlier run.
        _status = TaskStatus::Failure;
        return;
    }
    // A finished run leaves the flag true and both timers spent, so all three are set anew.
    _triggered = false;
    _attackTimeLimit = kAttackTimeLimit;
    _queueDelay = kQueueDelay;
    if (modules->Animate) {
        modules->Animate->SetState(_attackAnimation);
        _triggers = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnAnimationTrigger(t); });
    }
    // What the attack's state holds in hand: the knife for Battle_Attack, whatever a node's own state links.
    if (modules->Objects)
        for (eUnitObject object : AnimStateLinks::LinkedObjects(_attackAnimation)) modules->Objects->SetActive(object, true);
    _status = TaskStatus::Running;
}

TaskStatus BattleAttack::OnUpdate() {
    const UnitAiVariables* vars = Variables();
    if (_status == TaskStatus::Failure || !vars || !vars->BattleTarget) return TaskStatus::Failure;
    const float dt = BattleUnits::DeltaTime(*this);
    _attackTimeLimit -= dt;
    if (UnitControllers* modules = Controllers(); modules && modules->Move)
        modules->Move->LookSmoothAt(vars->BattleTarget->Position(), kTurnSpeed);
    if (_attackTimeLimit > 0.f) return _status;
    // The tick that spends the attack timer also counts against the delay: with 0.5 s steps and no
    // trigger, the fourth update brings 2 to 0, strikes, brings 0.5 to 0 and succeeds.
    if (!_triggered) Hit();
    _queueDelay -= dt;
    if (_queueDelay <= 0.f) return TaskStatus::Success;
    return _status;
}

void BattleAttack::OnEnd() { _triggers.Reset(); }

void BattleAttack::OnAnimationTrigger(eAnimationTrigger trigger) {
    if (trigger == eAnimationTrigger::Hit) Hit();
}

// Every Hit the animation sends lands a blow; only a battle member with a target strikes.
void BattleAttack::Hit() {
    const UnitAiVariables* vars = Variables();
    Unit* target = vars ? vars->BattleTarget : nullptr;
    if (target && BattleUnits::Battle(*this)) {
        if (UnitControllers* modules = Controllers(); modules && modules->Audio) {
            // The sound is the striker's, told from the target's type: an enemy target means a
            // survivor strikes.
            if (target->UnitType == eUnitType::Enemy) modules->Audio->PlaySound(eSoundType::IdleSurvivorAttack);
            else if (target->UnitType == eUnitType::Survivor) modules->Audio->PlaySound(eSoundType::IdleEnemyAttack);
        }
        DoDamageToTarget(target);
    }
    // Set even when no blow was landed, so a unit outside a battle still gets through the task.
    _attackTimeLimit = 0.f;
    _triggered = true;
}

}  // namespace campfire
