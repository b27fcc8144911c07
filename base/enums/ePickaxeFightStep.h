#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Inside a boss fight's Fight stage: both sides report ready, then the duel runs.
CAMPFIRE_ENUM(ePickaxeFightStep, std::int32_t,
    WaitingForPlayer = 0,
    WaitingForEnemy = 1,
    FightActive = 2,
    FightDone = 3);

}  // namespace campfire
