#pragma once

#include "units/healthbars/HealthbarController.h"

namespace campfire {

// A slime's bar: its amounts pop at once, each tap its own; effect names still wait their turn.
class HealthbarSlimeController : public HealthbarController {
public:
    void PushDamageLabel(double damage, eSpecialEffect effect, bool negative) override;
};

}  // namespace campfire
