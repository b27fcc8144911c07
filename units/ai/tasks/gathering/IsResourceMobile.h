#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds when the deposit the unit heads for roams the map.
class IsResourceMobile : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
