#pragma once

#include "units/battles/ABattleEffect.h"

namespace campfire {

class IBattleWithQueue;

// The owner loses its next turns: each one passes the queue on and fails the attack.
class StunBattleEffect : public ABattleEffect {
public:
    StunBattleEffect(Unit* owner, IBattleWithQueue* battle, int turnsToSkip);

    bool InProgress() const override { return _inProgress; }
    void InProgress(bool value) override { _inProgress = value; }
    eEffectResult TriggerBeforeAttack() override;
    void Restore() override { _turnsToSkip += _initialTurnsToSkip; }
    void Dispose() override;

    int TurnsToSkip() const { return _turnsToSkip; }

private:
    bool _inProgress = true;
    int _initialTurnsToSkip;
    int _turnsToSkip;
    IBattleWithQueue* _battle;
};

}  // namespace campfire
