#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Puts the unit at once on a free stand point of the campfire (chosen at random, not claimed),
// with a puff of smoke where it left and where it lands. With every point taken it lands on
// the campfire's own spot. Fails when the map has no campfire.
class TeleportToCampfire : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
