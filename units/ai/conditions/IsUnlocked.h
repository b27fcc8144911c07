#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds when the unit's info reports it alive: a survivor unlocked and done spawning.
class IsUnlocked : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
