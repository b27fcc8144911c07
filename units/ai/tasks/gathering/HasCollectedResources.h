#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit carries something.
class HasCollectedResources : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
