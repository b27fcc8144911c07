#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Drops what the unit carries without storing it (a load of a resource it is no longer
// assigned to).
class ThrowAwayResources : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
