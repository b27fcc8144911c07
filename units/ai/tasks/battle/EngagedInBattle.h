#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Success while the unit's battle is active; an inactive one is stopped and forgotten.
class EngagedInBattle : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
