/*
 * Resolves one basic attack: it rolls the special effects from both units' stats, computes the
 * damage, applies it and shows it on the target's healthbar. Rolled effects live in the
 * blackboards' Effects maps, one slot per kind: stun and poison go to the target's map, combo and
 * steal to the attacker's. An effect already in its slot is restored rather than added again.
 */
#include "units/ai/tasks/battle/BasicAttack.h"

#include <algorithm>

#include "base/enums/EnumInfo.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "units/animation/UnitAnimate.h"
#include "units/battles/BattleEffects.h"
#include "units/battles/ComboBattleEffect.h"
#include "units/battles/PoisonBattleEffect.h"
#include "units/battles/StealBattleEffect.h"
#include "units/battles/StunBattleEffect.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"

namespace campfire {

// The list is built on the first call and kept, so the returned reference stays valid afterwards.
const std::vector<eSpecialEffect>& BasicAttack::_ALL_EFFECTS() {
    static const std::vector<eSpecialEffect> all = [] {
        const auto values = EnumInfo<eSpecialEffect>::Values();
        return std::vector<eSpecialEffect>(values.begin(), values.end());
    }();
    return all;
}

// Returns the damage dealt; 0 means a dodge or a missing unit or stats module.
float BasicAttack::DoDamageToTarget(Unit* target) {
    Unit* attacker = GetUnit();
    if (!attacker || !target) return 0.f;
    UnitStats* attackerStats = attacker->Controllers().Stats;
    UnitStats* targetStats = target->Controllers().Stats;
    if (!attackerStats || !targetStats) return 0.f;
    // Set before the dodge test, so a dodged attack also names its attacker.
    if (UnitAiVariables* targetVars = target->AiVariables()) targetVars->LastAttackedBy = attacker;

    // The roll's list is the module's own: copied before anything can roll again.
    const std::vector<eSpecialEffect> triggered = attackerStats->CheckEffects(*attackerStats, *targetStats);
    const auto rolled = [&](eSpecialEffect e) { return std::find(triggered.begin(), triggered.end(), e) != triggered.end(); };
    UnitHealthbar* targetBar = target->Controllers().Healthbar;
    // A dodge overrides the other rolled effects: no hit animation, no damage and no new effect
    // follow.
    if (rolled(eSpecialEffect::Dodge)) {
        if (targetBar) targetBar->PushSpecial(eSpecialEffect::Dodge);
        return 0.f;
    }
    if (target->Controllers().Animate) target->Controllers().Animate->SetBattleTrigger(eBattleTrigger::Hit);
    const bool critical = rolled(eSpecialEffect::Critical);
    // With a roll of 1, a Damage stat of 20 and a critical multiplier of 1.5, a critical hit deals
    // 30.
    float damage = attacker->GetRuntime().GetRandom().Range(kDamageSpreadMin, kDamageSpreadMax) * attackerStats->GetStat(eUnitStats::Damage).Current;
    if (critical) damage *= attackerStats->GetStat(eUnitStats::CritMultiplier).Current;
    // Runs before the OnAttack trigger below, so a combo or steal rolled by this attack is already
    // in the attacker's map by then.
    CheckSpecialEffects(triggered);
    targetStats->HitUnit(damage);
    if (targetBar) targetBar->PushDamageValue(damage, critical ? eSpecialEffect::Critical : eSpecialEffect::Undefined, true);
    TriggerAttackEffects(target, damage);
    return damage;
}

void BasicAttack::TriggerAttackEffects(Unit* target, float damage) {
    if (UnitAiVariables* vars = Variables()) BattleEffects::Trigger(vars->Effects, BattleEffects::Point::OnAttack, target, damage);
}

bool BasicAttack::TryRestoreEffect(eSpecialEffect effect, std::map<eSpecialEffect, std::shared_ptr<ABattleEffect>>& effectList) {
    // Indexing adds an empty slot for a missing effect; on false the caller has to fill it.
    auto& slot = effectList[effect];
    if (!slot) return false;
    slot->Restore();
    return true;
}

void BasicAttack::CheckSpecialEffects(std::span<const eSpecialEffect> triggered) {
    Unit* owner = GetUnit();
    UnitAiVariables* ownerVars = Variables();
    // The target comes from the blackboard, so BattleTarget has to be the unit being hit. Without
    // one, only the attacker's own effects are applied.
    Unit* target = ownerVars ? ownerVars->BattleTarget : nullptr;
    UnitAiVariables* targetVars = target ? target->AiVariables() : nullptr;
    UnitHealthbar* targetBar = target ? target->Controllers().Healthbar : nullptr;
    const auto show = [&](eSpecialEffect e) {
        if (targetBar) targetBar->PushSpecial(e);
    };
    for (eSpecialEffect effect : triggered) {
        switch (effect) {
            // Only the label is shown here; DoDamageToTarget has already multiplied the damage.
            case eSpecialEffect::Critical: show(effect); break;
            case eSpecialEffect::Stun:
                show(effect);
                if (targetVars && !TryRestoreEffect(effect, targetVars->Effects))
                    targetVars->Effects[effect] = std::make_shared<StunBattleEffect>(target, BattleQueueController(), kStunTurns);
                break;
            // Unlike the others handled here, a combo shows no label on the target.
            case eSpecialEffect::Combo:
                if (ownerVars && !TryRestoreEffect(effect, ownerVars->Effects))
                    ownerVars->Effects[effect] = std::make_shared<ComboBattleEffect>(owner, BattleQueueController(), kComboTicks);
                break;
            case eSpecialEffect::Steal:
                show(effect);
                if (ownerVars && !TryRestoreEffect(effect, ownerVars->Effects))
                    ownerVars->Effects[effect] = std::make_shared<StealBattleEffect>(owner, kStealTicks);
                break;
            case eSpecialEffect::Posion:
                show(effect);
                if (targetVars && !TryRestoreEffect(effect, targetVars->Effects))
                    targetVars->Effects[effect] = std::make_shared<PoisonBattleEffect>(target, kPoisonTicks);
                break;
            default: break;
        }
    }
}

}  // namespace campfire
