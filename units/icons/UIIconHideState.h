#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Reasons a unit's widget is held hidden; several may hold at once (bit flags).
CAMPFIRE_ENUM(UIIconHideState, std::int32_t,
    Visible = 0,
    HiddenManually = 1,
    HiddenByPerspectiveCamera = 2);

}  // namespace campfire
