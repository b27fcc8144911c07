/*
 * Turns part of a landed blow into health for the attacker. A blow of 20 heals 5, and an effect
 * with two ticks does so for two blows, then ends within the second trigger.
 */
#include "units/battles/StealBattleEffect.h"

#include "units/core/Unit.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {

eEffectResult StealBattleEffect::TriggerOnAttack(Unit* /*target*/, float damage) {
    if (_stealTicks > 0) {
        // The tick is spent whatever the damage, and even if the owner lacks the modules below.
        --_stealTicks;
        const float heal = damage * kStealShare;
        if (Unit* owner = Owner()) {
            auto& modules = owner->Controllers();
            if (modules.Stats) modules.Stats->HealUnit(heal);
            if (modules.Healthbar) modules.Healthbar->PushDamageValue(heal, eSpecialEffect::Undefined, false);
            if (modules.Emoji) modules.Emoji->PlayEmoji(eEmojyType::HealBurst);
        }
    }
    if (_stealTicks <= 0) _inProgress = false;
    return eEffectResult::None;
}

}  // namespace campfire
