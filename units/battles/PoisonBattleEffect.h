#pragma once

#include "units/battles/ABattleEffect.h"

namespace campfire {

// Before each of its next turns the owner loses a tenth of its maximum health; a poison that
// kills fails the attack.
class PoisonBattleEffect : public ABattleEffect {
public:
    static constexpr float kHealthShare = 0.1f;

    PoisonBattleEffect(Unit* owner, int poisonTicks) : ABattleEffect(owner), _initialPoisonTicks(poisonTicks), _poisonTicks(poisonTicks) {}

    bool InProgress() const override { return _inProgress; }
    void InProgress(bool value) override { _inProgress = value; }
    eEffectResult TriggerBeforeAttack() override;
    void Restore() override { _poisonTicks += _initialPoisonTicks; }

    int PoisonTicks() const { return _poisonTicks; }

private:
    bool _inProgress = true;
    int _initialPoisonTicks;
    int _poisonTicks;
};

}  // namespace campfire
