#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a piece of gacha gear boosts while worn.
CAMPFIRE_ENUM(eGachaItemBenefit, std::int32_t,
    SalesRevenues = 0,
    SurvivorCapacityBoost = 1,
    SurvivorResourcePerTimeBoost = 2,
    BoostCollectTime = 3,
    BoostRefineryTime = 4,
    BoostWorkshopTime = 5,
    BoostEnemyLoot = 6);

}  // namespace campfire
