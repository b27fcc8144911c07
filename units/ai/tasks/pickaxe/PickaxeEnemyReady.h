#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The boss reports ready: the duel starts. Fails outside an expedition.
class PickaxeEnemyReady : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
