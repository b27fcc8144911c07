#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a mission asks of the player; each has its own mission class.
CAMPFIRE_ENUM(eMissionType, std::int32_t,
    CollectCoins = 0,
    SpendCoins = 1,
    CollectResources = 2,
    RefineResources = 3,
    ProduceItems = 4,
    PurchaseCraftUpgrade = 5,
    LevelUpSurvivor = 6,
    BuyRefinerySlot = 7,
    BuyWorkshopSlot = 8,
    BuyRecipe = 9,
    UnlockMapObjective = 10,
    NextRegion = 11,
    CollectGhosty = 12,
    RankUpSurvivors = 13,
    SellResource = 14);

}  // namespace campfire
