#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The window layers, each drawn by one canvas.
CAMPFIRE_ENUM(eWindowType, std::int32_t, Window = 0, Popup = 1, UnderHudPopup = 2);

}  // namespace campfire
