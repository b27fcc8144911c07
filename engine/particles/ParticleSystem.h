#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
namespace render {
class RenderWorld;
}
}  // namespace engine

namespace engine::particles {

// How a system emits and how its particles live.
struct ParticleSettings {
    float lifetime = 1.f;        // seconds
    glm::vec3 velocity{0.f, 1.f, 0.f};
    glm::vec3 velocityJitter{0.f};  // each component uniformly within ±jitter
    glm::vec3 gravity{0.f};
    float startSize = 0.2f, endSize = 0.f;
    Color startColor{1.f, 1.f, 1.f, 1.f}, endColor{1.f, 1.f, 1.f, 0.f};
    float emissionRate = 0.f;    // particles per second while playing
    int burst = 0;               // emitted at once by Play
    int maxParticles = 256;
    bool loop = true;
    float duration = 1.f;        // seconds of emission when not looping
    bool playOnAwake = false;
};

struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 0.f;
    Color color{};
};

// CPU particles in world space, simulated on the frame clock and drawn as camera-facing quads:
// while enabled the world renderer batches the quads of every system of one material into one
// draw per camera ("material", default "particle"; the layer is its object's).
class ParticleSystem : public Component {
public:
    static void ReadFields(ParticleSystem& c, const ComponentFields& f);

    ParticleSettings settings;
    std::string materialName = "particle";

    void Play();
    // Emission ends; live particles finish their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Simulate(float deltaTime);
    // Two triangles per particle, facing the camera (its right and up axes), sized and
    // coloured by the particle's age.
    void BuildQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp, render::Mesh& out) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    render::RenderWorld* _world = nullptr;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0.f;
    float _emitDebt = 0.f;
    std::uint32_t _seed = 0x9E3779B9u;
};

}  // namespace engine::particles
