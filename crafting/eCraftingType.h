#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The two crafting facilities: the refinery makes refined goods, the workshop compound items.
CAMPFIRE_ENUM(eCraftingType, std::int32_t,
    Refined = 0,
    Items = 1);

}  // namespace campfire
