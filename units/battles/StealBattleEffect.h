#pragma once

#include "units/battles/ABattleEffect.h"

namespace campfire {

// The owner heals by a quarter of the damage its landed blows deal, once per tick.
class StealBattleEffect : public ABattleEffect {
public:
    static constexpr float kStealShare = 0.25f;

    StealBattleEffect(Unit* owner, int stealTicks) : ABattleEffect(owner), _initialStealTicks(stealTicks), _stealTicks(stealTicks) {}

    bool InProgress() const override { return _inProgress; }
    void InProgress(bool value) override { _inProgress = value; }
    eEffectResult TriggerOnAttack(Unit* target, float damage) override;
    void Restore() override { _stealTicks += _initialStealTicks; }

    int StealTicks() const { return _stealTicks; }

private:
    bool _inProgress = true;
    int _initialStealTicks;
    int _stealTicks;
};

}  // namespace campfire
