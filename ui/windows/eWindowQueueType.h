#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a request does when its layer already shows a window.
CAMPFIRE_ENUM(eWindowQueueType, std::int32_t, Default = 0, Queued = 1, Force = 2, Above = 3);

}  // namespace campfire
