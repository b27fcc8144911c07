#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The management window's faces.
CAMPFIRE_ENUM(eManagementTab, std::int32_t,
    Collection = 0,
    Survivors = 1);

}  // namespace campfire
