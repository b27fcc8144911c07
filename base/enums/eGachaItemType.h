#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The gear inventory's slot kinds.
CAMPFIRE_ENUM(eGachaItemType, std::int32_t,
    Head = 0,
    Shirt = 1,
    Pants = 2,
    Random = 3);

}  // namespace campfire
