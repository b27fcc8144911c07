#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The hero stands by until the boss is ready too.
class PickaxePlayerWaitForEnemy : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
