#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Random;
class SceneObject;
namespace render {
class InstancedRenderer;
class Light3D;
}  // namespace render
}  // namespace engine

namespace campfire {

// One effect of the night ambience: short-lived copies of one small shape drawn in instanced
// draws on a child object of its owner. Rain drops fall, lightning bolts flash with a light,
// eyes open, blink and close.
class AmbienceParticles {
public:
    enum class Kind { Rain, Lightning, Eyes };

    struct Particle {
        glm::vec3 position{0.f};
        glm::vec3 velocity{0.f};
        glm::vec3 scale{1.f};
        float age = 0.f;
        float life = 1.f;
    };

    explicit AmbienceParticles(Kind kind) : _kind(kind) {}

    // Makes the child object that draws (and for lightning, lights) the effect.
    void Attach(engine::SceneObject& owner, const std::string& material);

    // Where Play and Emit start particles (the authored system's position).
    void SetPosition(const glm::vec3& p) { _position = p; }
    const glm::vec3& Position() const { return _position; }
    // The square (x, z) a rain emitter spreads its drops over, centred on the emitter.
    void SetSpread(glm::vec2 spread) { _spread = spread; }
    // Rain only: no drop falls through the flat disc around `center`. The emitters keep their
    // centres outside it, but their squares' corners reach in.
    void SetKeepOut(const glm::vec3& center, float radius) {
        _keepOutCenter = center;
        _keepOutRadius = radius;
    }

    void Emit(const glm::vec3& at, int count, engine::Random& random);
    void Emit(int count, engine::Random& random) { Emit(_position, count, random); }
    // A lightning strike at the position (other kinds: one particle).
    void Play(engine::Random& random);
    // Stops and clears every particle.
    void Clear();

    void Update(float dt);
    std::size_t Alive() {
        CatchUp();
        return _particles.size();
    }
    const std::vector<Particle>& Particles() {
        CatchUp();
        return _particles;
    }

    static constexpr std::size_t kMaxParticles = 6000;

private:
    void Upload();
    void CatchUp();
    void FillDrops();

    Kind _kind;
    glm::vec3 _position{0.f};
    glm::vec2 _spread{4.f, 4.f};
    glm::vec3 _keepOutCenter{0.f};
    float _keepOutRadius = 0.f;
    std::vector<Particle> _particles;
    std::vector<glm::mat4> _matrices;
    engine::render::InstancedRenderer* _renderer = nullptr;
    engine::render::Light3D* _flash = nullptr;
    float _flashAge = 10.f;
    float _unstepped = 0.f;  // rain: seconds the drops have not been moved by yet
};

}  // namespace campfire
