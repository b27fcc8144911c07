#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds when the unit's current health is not below its maximum.
class HasFullHealth : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
