#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The storage window's tabs.
CAMPFIRE_ENUM(eStorageTab, std::int32_t,
    Resources = 0,
    Refined = 1,
    Items = 2);

}  // namespace campfire
