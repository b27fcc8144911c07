#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Stops every move and turn of the unit and leaves it idle.
class StopMovement : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
