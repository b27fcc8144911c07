#pragma once

#include "units/battles/ABattleEffect.h"

namespace campfire {

class IBattleWithQueue;

// The owner strikes once more per tick: after its attack the next pass of the turn is skipped.
class ComboBattleEffect : public ABattleEffect {
public:
    ComboBattleEffect(Unit* owner, IBattleWithQueue* battle, int comboTicks);

    bool InProgress() const override { return _inProgress; }
    void InProgress(bool value) override { _inProgress = value; }
    eEffectResult TriggerAfterAttack() override;
    void Restore() override { _comboTicks += _initialComboTicks; }

    int ComboTicks() const { return _comboTicks; }

private:
    bool _inProgress = true;
    int _initialComboTicks;
    int _comboTicks;
    IBattleWithQueue* _battle;
};

}  // namespace campfire
