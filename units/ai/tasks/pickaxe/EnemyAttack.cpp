/*
 * Runs the boss's blow on two countdowns: one until the blow lands, one until the attack gives up
 * its turn. The animation's Hit event or the expiry of the first countdown leads to Hit, which
 * zeroes that countdown so that OnUpdate moves on to the second.
 */
#include "units/ai/tasks/pickaxe/EnemyAttack.h"

#include "core/audio/eSoundType.h"
#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/presentation/UnitAudio.h"

namespace campfire {

void EnemyAttack::OnStart() {
    _triggered = false;
    _attackTimeLimit = kAttackTimeLimit;
    _queueDelay = kQueueDelay;
    Begin();
}

engine::bt::TaskStatus EnemyAttack::OnUpdate() {
    Unit* target = Target();
    if (_status == engine::bt::TaskStatus::Failure || !target) return engine::bt::TaskStatus::Failure;
    const float dt = BattleUnits::DeltaTime(Data());
    _attackTimeLimit -= dt;
    if (UnitControllers* modules = Controllers(); modules && modules->Move) modules->Move->LookSmoothAt(target->Position(), kLookSpeed);
    // With Hit at 0.8 s the limit becomes 0, the next update takes it below 0, and the attack
    // succeeds about 0.5 s later, near 1.3 s.
    if (_attackTimeLimit > 0.f) return _status;
    // Reached untriggered only when no Hit event came in time, so the blow is still dealt.
    if (!_triggered) Hit();
    _queueDelay -= dt;
    return _queueDelay <= 0.f ? engine::bt::TaskStatus::Success : _status;
}

void EnemyAttack::OnAnimation(eAnimationTrigger trigger) {
    if (trigger == eAnimationTrigger::Hit) Hit();
}

void EnemyAttack::Hit() {
    if (Unit* target = Target()) {
        if (UnitControllers* modules = Controllers(); modules && modules->Audio) modules->Audio->PlaySound(eSoundType::IdleEnemyAttack);
        DoDamageToTarget(target);
    }
    _attackTimeLimit = 0.f;
    _triggered = true;
}

}  // namespace campfire
