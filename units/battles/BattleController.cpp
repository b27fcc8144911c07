/*
 * Keeps one fight's side lists, turn queue and turn index in step with the battle variable of each
 * unit. Joining goes through AddUnit and leaving through ExitBattle or ReleaseBattle; these change
 * lists, variable and effects together, so none should be changed alone. Units are held as plain
 * pointers and have to leave before they are destroyed. Combo and stun effects steer the turn
 * through the queue methods.
 */
#include "units/battles/BattleController.h"

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

#include "units/battles/ABattleEffect.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitHealthbar.h"

namespace campfire {

BattleController::BattleController(Unit* self, Unit* target) {
    SetBattle(self, this);
    SetBattle(target, this);
    _totalTurns = 0;
    AddUnit(self);
    AddUnit(target);
    _currentQueueIndex = 0;
}

void BattleController::SetBattle(Unit* unit, BattleController* battle) {
    if (!unit) return;
    if (UnitAiVariables* vars = unit->AiVariables()) vars->BattleController = battle;
}

void BattleController::DisposeEffects(Unit* unit) {
    UnitAiVariables* vars = unit ? unit->AiVariables() : nullptr;
    if (!vars) return;
    // Disposing may reach back into the unit; work on a copy of the map.
    auto effects = std::move(vars->Effects);
    // A moved-from map has no guaranteed content, so the clear makes sure that the unit starts
    // with none.
    vars->Effects.clear();
    for (auto& [kind, effect] : effects)
        if (effect) effect->Dispose();
}

std::int32_t BattleController::CurrentActiveUnitID() {
    if (_queue.empty()) return 0;
    const int last = static_cast<int>(_queue.size()) - 1;
    // With three units an index of 5 becomes 2, the last one.
    if (_currentQueueIndex < 0 || _currentQueueIndex > last) _currentQueueIndex = std::clamp(_currentQueueIndex, 0, last);
    return _queue[static_cast<std::size_t>(_currentQueueIndex)]->UniqID;
}

void BattleController::AddUnit(Unit* unit) {
    if (!unit) return;
    std::vector<Unit*>* side = nullptr;
    if (unit->UnitType == eUnitType::Survivor) side = &_survivors;
    else if (unit->UnitType == eUnitType::Enemy) side = &_enemies;
    // A second join stops here, so it neither ends running effects nor gives the unit another turn
    // in the queue.
    if (!side || std::find(side->begin(), side->end(), unit) != side->end()) return;
    side->push_back(unit);
    DisposeEffects(unit);
    SetBattle(unit, this);
    if (unit->Controllers().Healthbar) unit->Controllers().Healthbar->ShowHealth();
    _queue.push_back(unit);
}

void BattleController::ExitBattle(Unit* unit) {
    if (!unit) return;
    DisposeEffects(unit);
    if (UnitAiVariables* vars = unit->AiVariables(); vars && vars->BattleController == this) vars->BattleController = nullptr;
    std::erase(_enemies, unit);
    std::erase(_survivors, unit);
    const auto it = std::find(_queue.begin(), _queue.end(), unit);
    if (it == _queue.end()) return;
    // In a queue A, B, C with index 2, A leaving moves the index to 1, which is still C. If C
    // itself leaves, index 2 is past the end and wraps to A.
    if (static_cast<int>(it - _queue.begin()) < _currentQueueIndex) --_currentQueueIndex;
    _queue.erase(it);
    if (_currentQueueIndex >= static_cast<int>(_queue.size())) _currentQueueIndex = 0;
}

bool BattleController::HasUnit(const Unit* unit) const {
    return std::find(_enemies.begin(), _enemies.end(), unit) != _enemies.end() ||
           std::find(_survivors.begin(), _survivors.end(), unit) != _survivors.end();
}

Unit* BattleController::GetNextTarget(const Unit* unit) const {
    if (!unit) return nullptr;
    const auto& others = unit->UnitType == eUnitType::Enemy ? _survivors : _enemies;
    const glm::vec3 from = unit->Position();
    Unit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Unit* other : others) {
        const float d = glm::distance(from, other->Position());
        if (!best || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

void BattleController::MoveQueueForward() {
    // A skipped pass uses up one pending skip and changes neither index nor turn count. Skips add
    // up: two requests hold the turn for two passes.
    if (_skipTurns > 0) {
        --_skipTurns;
        return;
    }
    ++_totalTurns;
    if (_queue.empty()) {
        ++_currentQueueIndex;
        return;
    }
    // Wraps at the end: with three units, index 2 goes to 0.
    _currentQueueIndex = (_currentQueueIndex + 1) % static_cast<int>(_queue.size());
}

void BattleController::MoveQueueBackward() {
    if (_skipTurns > 0) {
        --_skipTurns;
        return;
    }
    _totalTurns = std::max(0, _totalTurns - 1);
    if (_currentQueueIndex <= 0) _currentQueueIndex = static_cast<int>(_queue.size()) - 1;
    else --_currentQueueIndex;
}

void BattleController::ReleaseBattle() {
    for (auto* side : {&_enemies, &_survivors})
        for (Unit* unit : *side) {
            DisposeEffects(unit);
            // The variable is cleared only if it still points here, so a unit that has since been
            // given another battle keeps that one.
            if (UnitAiVariables* vars = unit->AiVariables(); vars && vars->BattleController == this) vars->BattleController = nullptr;
        }
    _enemies.clear();
    _survivors.clear();
    _queue.clear();
}

}  // namespace campfire
