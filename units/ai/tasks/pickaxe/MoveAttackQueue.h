#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Passes the duel's turn on (a pending combo keeps it); fails outside an expedition.
class MoveAttackQueue : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
