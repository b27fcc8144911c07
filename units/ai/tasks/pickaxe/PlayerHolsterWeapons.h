#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Puts the weapon in hand back on its holster.
class PlayerHolsterWeapons : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
