#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a claimed mission pays.
CAMPFIRE_ENUM(eMissionRewardType, std::int32_t,
    SoftCurrency = 0,
    HardCurrency = 1,
    Resource = 2,
    PickaxeCurrency = 3,
    SpeedUpToken = 4,
    NextRegion = 5);

}  // namespace campfire
