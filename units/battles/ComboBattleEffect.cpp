#include "units/battles/ComboBattleEffect.h"

#include "units/battles/IBattleWithQueue.h"
#include "units/core/Unit.h"
#include "units/core/UnitHealthbar.h"

namespace campfire {

ComboBattleEffect::ComboBattleEffect(Unit* owner, IBattleWithQueue* battle, int comboTicks)
    : ABattleEffect(owner), _initialComboTicks(comboTicks), _comboTicks(comboTicks), _battle(battle) {}

// The effect outlives its last tick by one attack, which then ends it without another strike.
eEffectResult ComboBattleEffect::TriggerAfterAttack() {
    if (_comboTicks <= 0) {
        _inProgress = false;
        return eEffectResult::None;
    }
    --_comboTicks;
    if (_battle) _battle->SkipNextQueueUpdate();
    if (Unit* owner = Owner(); owner && owner->Controllers().Healthbar) owner->Controllers().Healthbar->PushSpecial(eSpecialEffect::Combo);
    return eEffectResult::None;
}

}  // namespace campfire
