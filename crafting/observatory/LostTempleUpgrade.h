#pragma once

#include "config/eUnitStats.h"

namespace campfire {

// One row of the lost temple window: a stat's bonus fraction now, after the next level and at
// the last level.
struct LostTempleUpgrade {
    eUnitStats StatType = eUnitStats::Health;
    float OldUpgradeModifier = 0.f;
    float NewUpgradeModifier = 0.f;
    float MaxUpgradeModifier = 0.f;
};

}  // namespace campfire
