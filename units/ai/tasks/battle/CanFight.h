#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Success while the unit has health.
class CanFight : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
