#pragma once

namespace campfire {

// What craft upgrades do to deposits: shorter cooldowns, bigger stocks. Both start at 1.
struct DepositCraftUpgradeEffects {
    float DepositCooldownBoost = 1.f;
    float DepositCapacityBoost = 1.f;
};

}  // namespace campfire
