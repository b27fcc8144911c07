#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit's current health is above 0.
class HasAnyHealth : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
