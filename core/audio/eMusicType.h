#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The music themes: the island, the expedition, and its boss fight.
CAMPFIRE_ENUM(eMusicType, std::int32_t,
    Main = 0,
    PickaxeLevel = 1,
    PickaxeFight = 2);

}  // namespace campfire
