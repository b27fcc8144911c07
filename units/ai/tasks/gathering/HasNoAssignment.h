#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit has no resource to work.
class HasNoAssignment : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
