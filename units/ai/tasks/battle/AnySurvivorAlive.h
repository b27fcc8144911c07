#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Success while the unit's battle has a survivor with health.
class AnySurvivorAlive : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
