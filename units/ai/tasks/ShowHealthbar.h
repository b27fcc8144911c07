#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Shows the unit's healthbar.
class ShowHealthbar : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
