#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "units/ai/AUnitAction.h"
#include "units/core/eSpecialEffect.h"

namespace campfire {

class ABattleEffect;
class IBattleWithQueue;
class Unit;

// The blow every turn-based fight shares: rolls the special effects, lets a dodge void the
// hit, deals 0.9 to 1.1 times the attacker's damage (times its multiplier on a critical hit),
// creates or renews the rolled effects and runs the attacker's on-hit effects.
class BasicAttack : public AUnitAction {
public:
    static constexpr float kDamageSpreadMin = 0.9f;
    static constexpr float kDamageSpreadMax = 1.1f;
    static constexpr int kStunTurns = 1;
    static constexpr int kComboTicks = 1;
    static constexpr int kStealTicks = 1;
    static constexpr int kPoisonTicks = 3;

    virtual IBattleWithQueue* BattleQueueController() = 0;
    // The damage dealt; 0 for a dodged blow.
    virtual float DoDamageToTarget(Unit* target);
    virtual void TriggerAttackEffects(Unit* target, float damage);
    // True when an effect of that kind was renewed; else an empty slot is left for a new one.
    virtual bool TryRestoreEffect(eSpecialEffect effect, std::map<eSpecialEffect, std::shared_ptr<ABattleEffect>>& effectList);
    virtual void CheckSpecialEffects(std::span<const eSpecialEffect> triggered);

protected:
    static const std::vector<eSpecialEffect>& _ALL_EFFECTS();
};

}  // namespace campfire
