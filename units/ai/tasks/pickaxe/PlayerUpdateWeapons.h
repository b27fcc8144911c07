#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Takes one of the hero's weapons in hand for the next blow: the first worn, each later one
// instead on a coin toss, so with a melee and a ranged weapon each comes half of the time.
class PlayerUpdateWeapons : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
