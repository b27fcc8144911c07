#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Runs while the duel's turn is another unit's; fails outside an expedition.
class WaitForAttackQueue : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
