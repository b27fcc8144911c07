#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// How a boss fight ended; Undefined until it is decided.
CAMPFIRE_ENUM(ePickaxeBattleResult, std::int32_t,
    Undefined = 0,
    Victory = 1,
    Defeat = 2);

}  // namespace campfire
