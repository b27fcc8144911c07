#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The coins of a popped soul: the reference price times the soul's reward multiplier, rounded
// up. They are credited at once; the particles that fly to the counter only animate it.
class GiveSoulRewards : public AUnitAction {
public:
    static constexpr float kParticlesHeight = 1.5f;
    static constexpr int kMaxParticles = 3;

    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
