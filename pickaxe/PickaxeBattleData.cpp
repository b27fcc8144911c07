/*
 * Runs one boss duel as a small state machine of stage and step. SetToFightStage opens it, the
 * ready calls or the timer in Tick move the steps on, the queue calls pass the turn and check
 * health, and Tick completes the fight after a short delay. Both units should be set before
 * EnemyReady, which reads their initiative and makes them target each other.
 */
#include "pickaxe/PickaxeBattleData.h"

#include <algorithm>

#include "units/battles/ABattleEffect.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace campfire {

namespace {

// A null unit, or one without stats, counts as having no health, so CheckBattleState takes a
// missing enemy as a victory.
bool HasHealth(Unit* unit) {
    const UnitControllers* modules = unit ? &unit->Controllers() : nullptr;
    return modules && modules->Stats && modules->Stats->HasHealth();
}

float Initiative(Unit* unit) {
    const UnitControllers* modules = unit ? &unit->Controllers() : nullptr;
    return modules && modules->Stats ? modules->Stats->GetStat(eUnitStats::Initiative).Current : 0.f;
}

void Target(Unit* unit, Unit* target) {
    if (UnitAiVariables* vars = unit ? unit->AiVariables() : nullptr) vars->BattleTarget = target;
}

}  // namespace

float PickaxeBattleData::BossCooldownProgress() const {
    const float total = _saved->BossCooldownTotal;
    // Written as a negated comparison so that a NaN total is caught as well as zero and negative
    // ones. With a total of 60 and 15 left the result is 1 - 15/60 = 0.75.
    if (!(total > 0.f)) return 0.f;  // no cooldown runs
    return 1.f - _saved->BossCooldownLeft / total;
}

void PickaxeBattleData::SetPlayer(Unit* unit) {
    _player = unit;
    BattleController::DisposeEffects(unit);
}

void PickaxeBattleData::SetEnemy(Unit* unit) {
    _enemy = unit;
    BattleController::DisposeEffects(unit);
}

void PickaxeBattleData::SetToFightStage() {
    _step = ePickaxeFightStep::WaitingForPlayer;
    _battleTimer = BOSS_STATE_PREBATTLE_TIMER;
    _stage = ePickaxeBossStage::Fight;
    _result = ePickaxeBattleResult::Undefined;
}

void PickaxeBattleData::PlayerReady() {
    _step = ePickaxeFightStep::WaitingForEnemy;
    // The boss gets a full wait of its own, whatever was left of the player's.
    _battleTimer = BOSS_STATE_PREBATTLE_TIMER;
}

void PickaxeBattleData::EnemyReady() {
    _step = ePickaxeFightStep::FightActive;
    // No timer runs while the fight is active: Tick returns before it reads this value.
    _battleTimer = -1.f;
    Target(_player, _enemy);
    Target(_enemy, _player);
    _battleUnits.clear();
    _battleQueue = 0;
    // The hero strikes first unless the boss is quicker.
    if (Initiative(_player) >= Initiative(_enemy)) {
        // Equal initiative, say 5 and 5, also puts the player first.
        _battleUnits = {_player, _enemy};
    } else {
        _battleUnits = {_enemy, _player};
    }
    RefreshAttackingUnit();
}

void PickaxeBattleData::RefreshAttackingUnit() {
    if (_battleUnits.empty()) {
        _battleQueue = 0;
        _attackingUnit = nullptr;
        return;
    }
    _battleQueue = std::clamp(_battleQueue, 0, static_cast<int>(_battleUnits.size()) - 1);
    _attackingUnit = _battleUnits[static_cast<std::size_t>(_battleQueue)];
}

void PickaxeBattleData::MoveQueueForward() {
    if (_skipQueue > 0) {
        // A skipped update uses up one skip and leaves the attacker in place, but health is still
        // checked below.
        --_skipQueue;
    } else {
        ++_battleQueue;
        // With two fighters the index goes 0, 1, then 2 wraps to 0.
        if (_battleQueue >= static_cast<int>(_battleUnits.size())) _battleQueue = 0;
        RefreshAttackingUnit();
    }
    CheckBattleState();
}

void PickaxeBattleData::MoveQueueBackward() {
    if (_skipQueue > 0) {
        --_skipQueue;
    } else {
        --_battleQueue;
        // From 0 the index wraps to the last fighter. An empty queue gives -1 here, which
        // RefreshAttackingUnit sets back to 0 with no attacker.
        if (_battleQueue < 0) _battleQueue = static_cast<int>(_battleUnits.size()) - 1;
        RefreshAttackingUnit();
    }
    CheckBattleState();
}

void PickaxeBattleData::CheckBattleState() {
    // Only a fight under way is decided: a completed one stays completed, so a late turn can
    // never report it a second time.
    if (_stage != ePickaxeBossStage::Fight && _stage != ePickaxeBossStage::Victory && _stage != ePickaxeBossStage::Defeat) return;
    const ePickaxeBossStage was = _stage;
    // The enemy is checked first, so if both have lost their health the player wins.
    if (!HasHealth(_enemy))
        _stage = ePickaxeBossStage::Victory;
    else if (!HasHealth(_player))
        _stage = ePickaxeBossStage::Defeat;
    // An unchanged decision must not restart the end timer, or further turns would put off the end
    // of the fight.
    if (_stage == was) return;
    _battleTimer = BOSS_STATE_END_TIMER;
    _endTrigger = true;
}

void PickaxeBattleData::CompleteBattle() {
    BattleController::DisposeEffects(_enemy);
    BattleController::DisposeEffects(_player);
    _battleQueue = 0;
    _stage = ePickaxeBossStage::Completed;
}

bool PickaxeBattleData::Tick(float delta) {
    if (_endTrigger) {
        // The first tick after the decision only reports it. The end timer has not started to run
        // down, and Result is not yet written.
        _endTrigger = false;
        return true;
    }
    if (_stage != ePickaxeBossStage::Victory && _stage != ePickaxeBossStage::Defeat) {
        if (_step == ePickaxeFightStep::FightActive || _step == ePickaxeFightStep::FightDone) return false;
        _battleTimer -= delta;
        if (_battleTimer > 0.f) return false;
        // A side that did not report ready in time is stepped past. Past the boss's wait the duel
        // starts as if it had reported: the fighters target each other and the queue is built,
        // so a fight never runs without an attacker.
        _step = static_cast<ePickaxeFightStep>(static_cast<int>(_step) + 1);
        _battleTimer = BOSS_STATE_PREBATTLE_TIMER;
        if (_step == ePickaxeFightStep::FightActive) EnemyReady();
        return true;
    }
    // Written on each tick of the end delay, so it follows the stage if that changes from Defeat
    // to Victory meanwhile. With ticks of 0.5 the 1.5 second delay ends on the third.
    _result = _stage == ePickaxeBossStage::Victory ? ePickaxeBattleResult::Victory : ePickaxeBattleResult::Defeat;
    _battleTimer -= delta;
    if (_battleTimer > 0.f) return false;
    CompleteBattle();
    return true;
}

}  // namespace campfire
