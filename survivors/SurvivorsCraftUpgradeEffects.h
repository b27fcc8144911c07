#pragma once

namespace campfire {

// Survivor effects of bought craft upgrades: multipliers where 1 is no effect, the loot luck a
// percentage where 0 is none. Rebuilt at every start from the bought upgrades.
struct SurvivorsCraftUpgradeEffects {
    float SurvivorHealBoost = 1.f;
    // Multiplies the price of an ability upgrade.
    float SurvivalUpgradeDiscount = 1.f;
    float SurvivorSpeedBoost = 1.f;
    float SurvivorCapacityBoost = 1.f;
    float SurvivorProcessingTimeBoost = 1.f;
    // Multiplies the health a survivor loses per second in the night zone.
    float SurvivorNightZoneResist = 1.f;
    float SurvivorLootLuck = 0.f;
};

}  // namespace campfire
