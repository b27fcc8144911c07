#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// A free offer is there to take, or reloading.
CAMPFIRE_ENUM(eFreeOfferState, std::int32_t,
    Available = 0,
    Reload = 1);

}  // namespace campfire
