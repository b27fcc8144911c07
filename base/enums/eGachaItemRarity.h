#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// How rare a piece of gacha gear is.
CAMPFIRE_ENUM(eGachaItemRarity, std::int32_t,
    Common = 0,
    Rare = 1,
    Epic = 2);

}  // namespace campfire
