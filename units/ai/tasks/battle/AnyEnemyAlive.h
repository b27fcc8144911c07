#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Success while the unit's battle has an enemy with health.
class AnyEnemyAlive : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
