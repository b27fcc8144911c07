#pragma once

#include <algorithm>

namespace campfire {

// What the equipped gear adds to the island's economy.
class GachaItemsBenefitsEffects {
public:
    // Sale multiplier; never below 1.
    float SalesRevenues = 1.f;
    // Survivor factors: capacity and gathering per cycle rise above 1, gathering time falls below.
    float SurvivorCapacityBoost = 1.f;
    float SurvivorResourcePerTimeBoost = 1.f;
    float BoostCollectTime = 1.f;
    // Coins of a beaten map enemy; 1 or less means no boost.
    float BoostEnemyLoot = 1.f;
    // Crafting-time factors of the refinery and the workshop: below 1 is faster.
    float BoostRefineryTime = 1.f;
    float BoostWorkshopTime = 1.f;

    // A benefit adds (or, when taken off, removes) its percentage.
    void AddSalesRevenuesPercent(float percent) { SalesRevenues = std::max(1.f, SalesRevenues + percent / 100.f); }
};

}  // namespace campfire
