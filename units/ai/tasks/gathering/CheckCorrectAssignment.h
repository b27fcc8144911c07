#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the deposit the unit heads for yields its assigned resource.
class CheckCorrectAssignment : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
