#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a carousel offer grants.
CAMPFIRE_ENUM(eCarouselBonusType, std::int32_t,
    Undefined = 0,
    GatherSpeed = 1,
    MoveSpeed = 2,
    HealSpeed = 3,
    HardCurrency = 4);

}  // namespace campfire
