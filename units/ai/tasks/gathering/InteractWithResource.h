#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Tells the target deposit that the unit works at it.
class InteractWithResource : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
