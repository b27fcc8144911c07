#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit has a ranged weapon in its hand.
class PlayerHasRangedWeapon : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
