#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Health back to its maximum at once, the healthbar hidden.
class InstantHealthRegen : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
