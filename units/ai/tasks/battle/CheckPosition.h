#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Success when the unit stands close enough to its target (and for the battle's first
// survivor on the battle's first turn); otherwise frees its stand point, claims the free spot
// round the target nearest to it and fails, so that the tree walks it there. With every spot
// taken nothing is claimed: the unit stays where it is and asks again at its next check.
class CheckPosition : public AUnitAction {
public:
    static constexpr float kReachSlack = 0.15f;

    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
