#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The unit's effects that act before its attack (poison, stun); Failure when one ends the turn.
class EffectsAttackStart : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
