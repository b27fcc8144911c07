#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit is assigned to a resource.
class HasAssignment : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
