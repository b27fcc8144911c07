#pragma once

namespace engine::particles {
class ParticleSystem;
}

namespace campfire {

// Restarting particle effects. Both return false, so that a caller can chain them in a condition.
class ParticleSystemExtensions {
public:
    // Stops emission and clears every live particle, also of the child systems when asked.
    static bool exFullReset(engine::particles::ParticleSystem& ps, bool withChildren);
    // The same, then plays from the start.
    static bool exFullResetPlay(engine::particles::ParticleSystem& ps, bool withChildren);
};

}  // namespace campfire
