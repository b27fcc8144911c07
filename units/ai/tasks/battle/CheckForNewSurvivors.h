#pragma once

#include <cstddef>

#include "units/ai/AUnitAction.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Beside the turn: after its delay, one pass over the survivors that adds each free one within
// the aggro range (in a line, and on foot within the range times the multiplier) to the
// battle, at most 3 path queries a tick. Failure outside an active battle.
class CheckForNewSurvivors : public AUnitAction {
public:
    static constexpr int LIMIT = 3;

    static void ReadFields(CheckForNewSurvivors& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    float _delay = 0.5f;
    float _navMeshAgroRangeMultiplier = 2.f;

private:
    float _timer = 0.f;
    std::size_t _index = 0;
    int _limit = LIMIT;
    float _sqrRange = 0.f;
    float _navPathRange = 0.f;
};

}  // namespace campfire
