#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Aims the unit at the campfire: TargetInteractable := its view. Fails when the map has none.
class GetCampfire : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
