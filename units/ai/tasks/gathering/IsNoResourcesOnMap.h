#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while no deposit of the assigned resource can be gathered anywhere.
class IsNoResourcesOnMap : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
