#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The arithmetic a balance formula applies to its level and coefficients.
CAMPFIRE_ENUM(eFormulaType, std::int32_t,
    Undefined = 0,
    Static_A = 1,
    MulByLevel = 2,
    A_Plus_Level = 3,
    MulByLevel_PlusB = 4,
    SurvivorLevelExp = 5,
    SurvivorAbilityExp = 6,
    SurvivorBaseHealth = 7,
    SurvivorAttack = 8,
    SurvivorCritChance = 9,
    SurvivorAbilityValue = 10,
    SurvivorAbilityIntValue = 11,
    SurvivorAbilityIntValue_norm = 12,
    SurvivorAbilityPrice = 13,
    EnemyBaseHealth = 14,
    HealthRegen = 15,
    HealthDamage = 16,
    DepositCapacity = 17,
    DepositCooldown = 18,
    GhostyRespawn = 19,
    GachaRarityPoints = 20,
    BaseGachaBenefit = 21);

}  // namespace campfire
