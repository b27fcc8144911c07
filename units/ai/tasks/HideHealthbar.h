#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Hides the unit's healthbar.
class HideHealthbar : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
