#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Whether an offer can be taken only so many times.
CAMPFIRE_ENUM(eOfferPurchaseLimitType, std::int32_t,
    Unlimited = 0,
    Limited = 1);

}  // namespace campfire
