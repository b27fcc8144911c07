#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Aims the unit at the campfire zone, where survivors heal,: TargetInteractable := its view. Fails when the map has none.
class GetHealthStation : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
