/*
 * The two-valued result NetworkService hands to its callbacks, zero meaning success.
 */
#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(RequestStatus, std::int32_t,
    Success = 0,
    Error = 1);

}  // namespace campfire
