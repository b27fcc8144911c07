#pragma once

namespace campfire {

class Unit;
struct UnitAiContext;

// Coins worth the reference price times a multiplier, rounded up, above a unit that pops: credited
// at once, so a kill before the particles land or a hidden counter loses nothing; the particles
// that fly to the counter only animate it.
class PricedCoinReward {
public:
    static constexpr float kParticlesHeight = 1.5f;
    static constexpr int kMaxParticles = 3;

    // Pays nothing without a reference price (nobody unlocked yet) or a positive value.
    static void Pay(const UnitAiContext& context, const Unit& unit, double multiplier);
};

}  // namespace campfire
