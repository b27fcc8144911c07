#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Passes the turn to the next unit of the battle.
class BattleMoveQueue : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
