#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Starts a short turn toward the battle target and goes on at once.
class BattleLookAtTarget : public AUnitAction {
public:
    static constexpr float kTurnTime = 0.15f;

    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
