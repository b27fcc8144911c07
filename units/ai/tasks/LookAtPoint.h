#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Turns the unit, over half a second, to face what its claimed stand point is for.
class LookAtPoint : public AUnitAction {
public:
    static constexpr float kTurnTime = 0.5f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace campfire
