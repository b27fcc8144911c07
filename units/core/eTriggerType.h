#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a unit does to the object it was sent to trigger.
CAMPFIRE_ENUM(eTriggerType, std::int32_t,
    Undefined = 0,
    Start = 1,
    Tick = 2,
    End = 3);

}  // namespace campfire
