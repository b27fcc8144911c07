#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where an addition to the wallet came from.
CAMPFIRE_ENUM(eStorageSource, std::int32_t,
    Base = 0,
    Mission = 1);

}  // namespace campfire
