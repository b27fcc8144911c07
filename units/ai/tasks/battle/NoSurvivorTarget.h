#pragma once

#include <cstddef>

#include "units/ai/AUnitCondition.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

class Unit;

// An enemy's look for a survivor in its aggro range: straight-line first, then on foot within
// the range times the multiplier, at most 3 path queries a tick. Success when none is found,
// Failure when one is (set as the battle target), Running while the search spans ticks.
class NoSurvivorTarget : public AUnitCondition {
public:
    static constexpr int LIMIT = 3;

    static void ReadFields(NoSurvivorTarget& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    float _navMeshAgroRangeMultiplier = 2.f;

private:
    std::size_t _index = 0;
    int _limit = LIMIT;
    float _sqrRange = 0.f;
    float _navPathRange = 0.f;
    Unit* _lastClosestUnit = nullptr;
    float _lastClosestUnitRange = 0.f;
};

}  // namespace campfire
