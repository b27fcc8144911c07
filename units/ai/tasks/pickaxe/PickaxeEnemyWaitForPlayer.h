#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The boss waits until the hero has reported ready.
class PickaxeEnemyWaitForPlayer : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
