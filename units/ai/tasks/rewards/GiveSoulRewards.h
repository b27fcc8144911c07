#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The coins of a popped soul: the reference price times the soul's reward multiplier.
class GiveSoulRewards : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
