#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the deposit the unit heads for still has stock of its assigned resource.
class CheckDepositAlive : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
