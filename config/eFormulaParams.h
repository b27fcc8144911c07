#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a formula in a list of formulas stands for.
CAMPFIRE_ENUM(eFormulaParams, std::int32_t,
    Undefined = 0,
    Range = 1,
    Speed = 2,
    Processing = 3,
    Cooldown = 4,
    Capacity = 5,
    Power = 6,
    Damage = 7,
    Heal = 8,
    Ability = 9,
    Price = 10,
    Experience = 11,
    ProcessingMultiplier = 12,
    PriceMultiplier = 13);

}  // namespace campfire
