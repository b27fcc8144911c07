#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit can carry more than it does.
class HasFreeSpace : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
