#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the unit has a melee weapon in its hand.
class PlayerHasMeleeWeapon : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
