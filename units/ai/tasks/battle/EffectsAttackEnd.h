#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The unit's effects that act after its attack (combo); Failure when one says so.
class EffectsAttackEnd : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
