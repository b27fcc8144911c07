/*
 * Takes health from the owner before its attack, one tick per turn, and ends in the same call that
 * uses the last tick or kills. With a maximum health of 80 and three ticks it deals 8 each turn,
 * 24 in all.
 */
#include "units/battles/PoisonBattleEffect.h"

#include "config/eUnitStats.h"
#include "engine/math/Color.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"

namespace campfire {

eEffectResult PoisonBattleEffect::TriggerBeforeAttack() {
    if (_poisonTicks <= 0) {
        _inProgress = false;
        return eEffectResult::None;
    }
    // Counted before the stats are looked up, so the poison runs out even on an owner without
    // them.
    --_poisonTicks;
    Unit* owner = Owner();
    UnitStats* stats = owner ? owner->Controllers().Stats : nullptr;
    if (!stats) {
        _inProgress = _poisonTicks > 0;
        return eEffectResult::None;
    }
    // A share of the maximum, not of what is left, so the damage does not shrink as health falls.
    const float damage = stats->GetStat(eUnitStats::Health).Max * kHealthShare;
    stats->HitUnit(damage);
    auto& modules = owner->Controllers();
    if (modules.Healthbar) modules.Healthbar->PushDamageValue(damage, eSpecialEffect::Posion, true);
    if (modules.Animate) modules.Animate->PlayCustomHitEffect(engine::Color{0.f, 1.f, 0.f, 1.f});
    if (!stats->HasHealth()) {
        _inProgress = false;
        return eEffectResult::FailNode;
    }
    if (_poisonTicks <= 0) _inProgress = false;
    return eEffectResult::None;
}

}  // namespace campfire
