#pragma once

namespace campfire {

// Survivor effects of bought craft upgrades; 1 is no effect.
struct SurvivorsCraftUpgradeEffects {
    // Multiplies the health a survivor loses per second in the night zone.
    float SurvivorNightZoneResist = 1.f;
};

}  // namespace campfire
