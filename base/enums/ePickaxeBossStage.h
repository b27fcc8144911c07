#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The stages of one boss fight; Victory and Defeat hold for the pause before it completes.
CAMPFIRE_ENUM(ePickaxeBossStage, std::int32_t,
    Undefined = 0,
    Fight = 1,
    Victory = 2,
    Defeat = 3,
    Completed = 4);

}  // namespace campfire
