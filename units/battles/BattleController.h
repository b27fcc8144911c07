#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "units/battles/IBattleWithQueue.h"

namespace campfire {

class Unit;

// One fight on the map: its two sides and the shared turn queue, in joining order (the opener
// first, its target second). A unit is in at most one battle; the battle sets and clears the
// unit's battle variable and disposes its effects as it joins and leaves.
class BattleController : public IBattleWithQueue {
public:
    BattleController(Unit* self, Unit* target);

    bool IsBattleActive() const { return !_enemies.empty() && !_survivors.empty(); }
    std::span<Unit* const> Enemies() const { return _enemies; }
    std::span<Unit* const> Survivors() const { return _survivors; }
    std::span<Unit* const> Queue() const { return _queue; }
    // The current id of the unit whose turn it is; 0 for an empty queue. An index out of range
    // is clamped into the queue and kept so.
    std::int32_t CurrentActiveUnitID();
    int CurrentQueueIndex() const { return _currentQueueIndex; }
    int TotalTurns() const { return _totalTurns; }

    // Only survivors and enemies join, each once.
    void AddUnit(Unit* unit);
    // The unit whose turn it is keeps it while others leave.
    void ExitBattle(Unit* unit);
    bool HasUnit(const Unit* unit) const;
    // The nearest member of the other side; the earlier one of equals. None for an empty side.
    Unit* GetNextTarget(const Unit* unit) const;

    void MoveQueueForward() override;
    void MoveQueueBackward() override;
    void SkipNextQueueUpdate() override { ++_skipTurns; }

    // Everyone still in it loses the battle and its effects; the battle is left empty.
    void ReleaseBattle();

    // The unit's running battle effects end; the expedition's duel clears its fighters the same way.
    static void DisposeEffects(Unit* unit);

private:
    static void SetBattle(Unit* unit, BattleController* battle);

    std::vector<Unit*> _enemies;
    std::vector<Unit*> _survivors;
    std::vector<Unit*> _queue;
    int _currentQueueIndex = 0;
    int _totalTurns = 0;
    int _skipTurns = 0;
};

}  // namespace campfire
