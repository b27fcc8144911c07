#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The stats a unit carries (base value plus modifiers from upgrades, gear and bonuses). Kept
// low so that every subsystem's configuration, and the gear catalogue, can name them.
CAMPFIRE_ENUM(eUnitStats, std::int32_t,
    Undefined = 0,
    Speed = 1,
    Damage = 2,
    Health = 3,
    CritChance = 4,
    CritMultiplier = 5,
    Gather = 6,
    Capacity = 7,
    Range = 8,
    AggroRange = 9,
    Processing = 10,
    Initiative = 11,
    Stun = 12,
    AntiStun = 13,
    Combo = 14,
    AntiCombo = 15,
    Steal = 16,
    AntiSteal = 17,
    Dodge = 18,
    AntiDodge = 19,
    Poison = 20,
    AntiPosion = 21,
    Regen = 22,
    AntiCritChance = 23,
    Reward = 24);

}  // namespace campfire
