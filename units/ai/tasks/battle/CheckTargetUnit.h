#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Keeps the battle target a living member of the battle, else takes the nearest opponent.
class CheckTargetUnit : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
