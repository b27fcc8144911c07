#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Running until the battle's turn is this unit's; an inactive battle is stopped and fails.
class WaitForStabQueue : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
