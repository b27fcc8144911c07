#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// If any resources collected, check if they are same as assigned: fails only on a load of
// another resource than the assignment.
class CheckCollectedResources : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
