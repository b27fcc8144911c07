/*
 * Holds the owner in a stunned state from construction to Dispose and fails its attacks meanwhile.
 * With two turns to skip, two attacks fail; the third trigger ends the effect and lets the owner
 * strike.
 */
#include "units/battles/StunBattleEffect.h"

#include "units/animation/UnitAnimate.h"
#include "units/battles/IBattleWithQueue.h"
#include "units/core/Unit.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {

StunBattleEffect::StunBattleEffect(Unit* owner, IBattleWithQueue* battle, int turnsToSkip)
    : ABattleEffect(owner), _initialTurnsToSkip(turnsToSkip), _turnsToSkip(turnsToSkip), _battle(battle) {
    if (!owner) return;
    auto& modules = owner->Controllers();
    if (modules.Emoji) modules.Emoji->PlayEmoji(eEmojyType::Stun);
    if (modules.Animate) modules.Animate->SetStunned(true);
}

eEffectResult StunBattleEffect::TriggerBeforeAttack() {
    if (_turnsToSkip <= 0) {
        _inProgress = false;
        return eEffectResult::None;
    }
    --_turnsToSkip;
    // The failed attack must still hand the turn on, or the queue would stay on the stunned unit.
    if (_battle) _battle->MoveQueueForward();
    return eEffectResult::FailNode;
}

// Undoes what the constructor switched on, so it has to run however the stun ends, also when the
// unit leaves the battle early.
void StunBattleEffect::Dispose() {
    Unit* owner = Owner();
    if (!owner) return;
    auto& modules = owner->Controllers();
    if (modules.Emoji) modules.Emoji->StopEmoji(eEmojyType::Stun);
    if (modules.Animate) modules.Animate->SetStunned(false);
}

}  // namespace campfire
