#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Which icon a mission shows: its kind's own, its resource's or its craft upgrade's.
CAMPFIRE_ENUM(eMissionIconType, std::int32_t,
    Base = 0,
    Resource = 1,
    CraftUpgrade = 2);

}  // namespace campfire
