#pragma once

namespace campfire {

// What bought craft upgrades do to the survivors. Factors read 1 when nothing applies; the
// luck is a percentage, 0 when nothing applies. Not saved: rebuilt from the bought upgrades.
struct SurvivorCraftUpgradeEffects {
    float SurvivorHealBoost = 1.f;
    float SurvivalUpgradeDiscount = 1.f;
    float SurvivorSpeedBoost = 1.f;
    float SurvivorCapacityBoost = 1.f;
    float SurvivorProcessingTimeBoost = 1.f;
    // Multiplies the health a survivor loses per second in the night zone.
    float SurvivorNightZoneResist = 1.f;
    float SurvivorLootLuck = 0.f;
};

}  // namespace campfire
