#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Waits, idle under a bubble with the missing resource, until a deposit of the assigned
// resource can be gathered again or the assignment is gone; looks once a second.
class WaitForDeposites : public AUnitAction {
public:
    static constexpr float WAIT_TIME = 1.0f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    float timer = 0.f;
};

}  // namespace campfire
