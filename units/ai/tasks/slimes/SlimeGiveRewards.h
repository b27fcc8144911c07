#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Coins for a slime tapped to death: the reference price × its kind's reward multiplier.
class SlimeGiveRewards : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
