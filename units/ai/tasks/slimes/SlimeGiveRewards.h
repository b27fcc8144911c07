#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Coins for a slime tapped to death: the reference price × its kind's reward multiplier,
// rounded up, credited at once; coin particles fly to the counter.
class SlimeGiveRewards : public AUnitAction {
public:
    static constexpr int kMaxParticles = 3;
    static constexpr float kParticlesHeight = 1.5f;

    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
