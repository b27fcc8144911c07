#pragma once

namespace campfire {

// What bought craft upgrades do to crafting: speed and cost multipliers (1 is none, lower is
// faster or cheaper) and the chance in percent of a doubled output (0 is never), per facility.
struct ResourcesCraftUpgradeEffects {
    float RefinerySpeedBoost = 1.f;
    float RefineryCostDiscount = 1.f;
    float RefineLuck = 0.f;
    float WorkshopSpeedBoost = 1.f;
    float WorkshopCostDiscount = 1.f;
    float CompoundLuck = 0.f;
};

}  // namespace campfire
