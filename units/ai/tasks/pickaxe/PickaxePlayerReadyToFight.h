#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The hero reports ready for the duel; fails outside an expedition.
class PickaxePlayerReadyToFight : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
