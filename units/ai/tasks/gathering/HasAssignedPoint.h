#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit holds a stand point.
class HasAssignedPoint : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
