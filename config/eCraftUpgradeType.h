#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What a node of the craft-upgrade tree does when it is bought.
CAMPFIRE_ENUM(eCraftUpgradeType, std::int32_t,
    Campfire = 0,
    Refinery = 1,
    RefinerySpeedBoost = 2,
    RefineryCostDiscount = 3,
    RefineLuck = 4,
    Workshop = 5,
    WorkshopSpeedBoost = 6,
    WorkshopCostDiscount = 7,
    CompoundLuck = 8,
    NextRegion = 9,
    HealBoost = 10,
    SurvivalUpgradeDiscount = 11,
    SurvivorSpeedBoost = 12,
    SurvivorCapacityBoost = 13,
    SurvivorCollectTimeBoost = 14,
    ResourceDepositCooldownBoost = 15,
    ResourceDepositCapacityBoost = 16,
    RefinedItemsValueBoost = 17,
    CompoundItemsValueBoost = 18,
    UnlockStoneCollection = 19,
    UnlockIronCollection = 20,
    UnlockFoodCollection = 21,
    UnlockHerbCollection = 22,
    NightZoneResist = 23,
    LootLuck = 24);

}  // namespace campfire
