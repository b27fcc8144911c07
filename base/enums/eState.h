#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Where an unlockable thing stands (survivors, craft-upgrade nodes).
CAMPFIRE_ENUM(eState, std::int32_t,
    Undefined = 0,
    Locked = 1,
    Unlocked = 2,
    Building = 3,
    Purchased = 4);

}  // namespace campfire
