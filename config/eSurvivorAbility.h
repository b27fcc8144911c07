#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a survivor gets better at: seconds per gathering cycle, amount carried per trip,
// amount gathered per cycle.
CAMPFIRE_ENUM(eSurvivorAbility, std::int32_t,
    ProcessingTime = 0,
    ResourceCapacity = 1,
    ResourceGathering = 2);

}  // namespace campfire
