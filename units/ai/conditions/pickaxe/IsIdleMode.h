#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the expedition does nothing (no loot run, no boss fight).
class IsIdleMode : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
