#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Runtime;
}

namespace campfire {

class ConfigsProviderService;
class IPoolService;

// The puff of smoke where a survivor vanishes or appears: the asset configuration's
// VFX_SmokeExplosion from the pool, 1 above the spot, back in the pool 1 s later.
class SmokePuff {
public:
    static constexpr float kLifetime = 1.f;
    static constexpr float kHeight = 1.f;

    // Nothing without a pool, a configuration or its template (the loader logs a missing one).
    static void Play(IPoolService* pool, const ConfigsProviderService* configs, engine::Runtime& runtime, const glm::vec3& at);
};

}  // namespace campfire
