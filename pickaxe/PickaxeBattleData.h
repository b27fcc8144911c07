#pragma once

#include <memory>
#include <vector>

#include "pickaxe/PickaxeModelSave.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

// One boss fight over the saved boss progress: both fighters report ready (each side is stepped
// past after a while), they take turns until one has no health, and the decision completes the
// fight a moment later. The stage, step and units are not saved.
class PickaxeBattleData : public IPickaxeBattleData {
public:
    static constexpr float BOSS_STATE_PREBATTLE_TIMER = 5.0f;
    static constexpr float BOSS_STATE_END_TIMER = 1.5f;

    explicit PickaxeBattleData(std::shared_ptr<PickaxeBattle> saved) : _saved(std::move(saved)) {}

    void MoveQueueForward() override;
    void MoveQueueBackward() override;
    void SkipNextQueueUpdate() override { ++_skipQueue; }

    std::int32_t BossIndex() const override { return _saved->CurrentBossIndex; }
    ePickaxeBattleResult Result() const override { return _result; }
    ePickaxeBossStage Stage() const override { return _stage; }
    ePickaxeFightStep FightStep() const override { return _step; }
    const std::vector<PickaxePlayerEquip>& PlayerEquip() const override { return _saved->PlayerInventory; }
    bool IsBossAtCooldown() const override { return _saved->BossCooldownLeft > 0.f; }
    float BossCooldownLeft() const override { return _saved->BossCooldownLeft; }
    float BossCooldownTotal() const override { return _saved->BossCooldownTotal; }
    float BossCooldownProgress() const override;
    Unit* AttackingUnit() const override { return _attackingUnit; }
    Unit* Player() const override { return _player; }
    Unit* Enemy() const override { return _enemy; }
    void SetPlayer(Unit* unit) override;
    void SetEnemy(Unit* unit) override;
    void PlayerReady() override;
    void EnemyReady() override;
    void CompleteBattle() override;

    void SetToFightStage();
    // True when something changed that views must show.
    bool Tick(float delta);

private:
    void RefreshAttackingUnit();
    void CheckBattleState();

    std::shared_ptr<PickaxeBattle> _saved;
    ePickaxeBossStage _stage = ePickaxeBossStage::Undefined;
    ePickaxeBattleResult _result = ePickaxeBattleResult::Undefined;
    ePickaxeFightStep _step = ePickaxeFightStep::WaitingForPlayer;
    Unit* _player = nullptr;
    Unit* _enemy = nullptr;
    float _battleTimer = 0.f;
    std::vector<Unit*> _battleUnits;
    Unit* _attackingUnit = nullptr;
    bool _endTrigger = false;
    int _skipQueue = 0;
    int _battleQueue = 0;
};

}  // namespace campfire
