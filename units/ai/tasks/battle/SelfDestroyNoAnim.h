#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Kills the unit at once.
class SelfDestroyNoAnim : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
