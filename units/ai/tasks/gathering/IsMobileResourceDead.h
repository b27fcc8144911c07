#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds when the roaming deposit the unit heads for is struck down.
class IsMobileResourceDead : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
