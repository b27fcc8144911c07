#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Kinds of deposit on the island.
CAMPFIRE_ENUM(eResourceDeposit, std::int32_t,
    Undefined = 0,
    Tree = 10,
    Rocks = 20,
    Iron = 30,
    Herbs = 40,
    Rabbit = 100,
    BigBird = 110,
    Pig = 120,
    Fish = 130);

}  // namespace campfire
