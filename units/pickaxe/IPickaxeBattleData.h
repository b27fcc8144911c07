#pragma once

#include <cstdint>
#include <vector>

#include "base/enums/ePickaxeBattleResult.h"
#include "base/enums/ePickaxeBossStage.h"
#include "base/enums/ePickaxeFightStep.h"
#include "units/battles/IBattleWithQueue.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace campfire {

class Unit;

// The expedition's boss fight as the hero's and the boss's tasks drive it: they report ready,
// pass the turn after each attack and read the stage, step, result and whose turn it is.
class IPickaxeBattleData : public IBattleWithQueue {
public:
    virtual std::int32_t BossIndex() const = 0;
    virtual ePickaxeBattleResult Result() const = 0;
    virtual ePickaxeBossStage Stage() const = 0;
    virtual ePickaxeFightStep FightStep() const = 0;
    virtual const std::vector<PickaxePlayerEquip>& PlayerEquip() const = 0;
    virtual bool IsBossAtCooldown() const = 0;
    virtual float BossCooldownLeft() const = 0;
    virtual float BossCooldownTotal() const = 0;
    virtual float BossCooldownProgress() const = 0;
    virtual Unit* AttackingUnit() const = 0;
    virtual Unit* Player() const = 0;
    virtual Unit* Enemy() const = 0;
    // Each disposes and clears the battle effects left on the unit it is given.
    virtual void SetPlayer(Unit* unit) = 0;
    virtual void SetEnemy(Unit* unit) = 0;
    virtual void PlayerReady() = 0;
    // The duel starts: each fighter targets the other, the one with more initiative first.
    virtual void EnemyReady() = 0;
    virtual void CompleteBattle() = 0;
};

}  // namespace campfire
