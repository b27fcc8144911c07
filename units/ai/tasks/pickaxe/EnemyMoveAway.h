#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// A boss that is done walks 10 units off along x, turning that way first.
class EnemyMoveAway : public AUnitAction {
public:
    static constexpr float kDistance = 10.f;
    static constexpr float kTurnTime = 0.25f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
