#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds when the unit has no health left (or no stats to tell).
class HasNoHealth : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
