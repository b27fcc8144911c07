/*
 * Emits, ages and draws particles that live in world space. Play starts a run, Update passes the
 * frame time to Simulate, and Simulate moves the live particles, removes the expired ones and
 * calls Emit for the new ones. BuildQuads then reads the result without changing it. Being enabled
 * registers the system with the render world, and being disabled takes it out again.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"

namespace engine::particles {

namespace {

// The finite check comes first because clamp would let NaN through.
float Sanitize(float v, float fallback, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Red lands in the highest byte and alpha in the lowest: (1, 0.5, 0, 1) gives 255, 128, 0, 255, or
// 0xFF8000FF.
std::uint32_t Pack(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

}  // namespace

void ParticleSystem::ReadFields(ParticleSystem& c, const ComponentFields& f) {
    auto& s = c.settings;
    f.Read("lifetime", s.lifetime);
    f.Read("velocity", s.velocity);
    f.Read("velocityJitter", s.velocityJitter);
    f.Read("gravity", s.gravity);
    f.Read("startSize", s.startSize);
    f.Read("endSize", s.endSize);
    f.Read("startColor", s.startColor);
    f.Read("endColor", s.endColor);
    f.Read("emissionRate", s.emissionRate);
    f.Read("burst", s.burst);
    f.Read("maxParticles", s.maxParticles);
    f.Read("loop", s.loop);
    f.Read("duration", s.duration);
    f.Read("playOnAwake", s.playOnAwake);
    f.Read("material", c.materialName);
}

void ParticleSystem::OnEnable() {
    _world = &render::RenderWorld::Of(GetRuntime());
    _world->AddParticles(this);
}

void ParticleSystem::OnDisable() {
    if (_world) _world->RemoveParticles(this);
}

void ParticleSystem::Awake() {
    if (settings.playOnAwake) Play();
}

// Restarts the clock but keeps live particles, which still count towards the cap; call Clear first
// for a fresh start.
void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0.f;
    _emitDebt = 0.f;
    if (settings.burst > 0) Emit(settings.burst);
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    // A negative maximum becomes 0, so nothing is emitted.
    const int cap = std::clamp(settings.maxParticles, 0, 100000);
    // The lower bound keeps the division by lifetime in Simulate away from zero.
    const float life = Sanitize(settings.lifetime, 1.f, 0.001f, 3600.f);
    const glm::vec3 origin = Object().GetTransform().Position();
    auto jitter = [this](float range) {
        // A small deterministic generator: particles need no shared random stream.
        _seed = _seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so u is in [0, 1) and the result runs from -range
        // up to range: u = 0.75 with range 2 gives 1.
        const float u = static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
        return (u * 2.f - 1.f) * range;
    };
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < cap; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = settings.velocity + glm::vec3(jitter(settings.velocityJitter.x), jitter(settings.velocityJitter.y), jitter(settings.velocityJitter.z));
        p.lifetime = life;
        p.size = settings.startSize;
        p.color = settings.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!std::isfinite(dt) || dt <= 0.f) return;
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on the movement of the same
        // step.
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        p.size = settings.startSize + (settings.endSize - settings.startSize) * t;
        p.color = Mix(settings.startColor, settings.endColor, t);
    }
    // Expired particles go before Emit runs, which frees their places under the cap. New ones
    // start at age 0 and first move in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _elapsed += dt;
    const float rate = Sanitize(settings.emissionRate, 0.f, 0.f, 10000.f);
    // The fraction is carried over so that low rates still emit: 30 per second at steps of 1/60
    // adds 0.5 each time, making one particle every second step. Whole particles refused by the
    // cap are not made up later.
    _emitDebt += rate * dt;
    const int n = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(n);
    Emit(n);
    // Checked after emitting, so the step that reaches the duration still emits its share.
    if (!settings.loop && _elapsed >= settings.duration) _playing = false;
}

void ParticleSystem::Update() {
    Runtime& rt = Object().GetRuntime();
    // Where nothing draws the world, particles nobody sees are not made (nothing else reads them).
    // A headless game never gains a renderer: the system leaves the scene's update list.
    if (rt.NothingDraws()) {
        Component::Update();
        return;
    }
    Simulate(rt.Time().DeltaTime());
}

void ParticleSystem::BuildQuads(const glm::vec3& right, const glm::vec3& up, render::Mesh& out) const {
    for (const auto& p : _particles) {
        const float h = p.size * 0.5f;
        // Corners lie half a size from the centre along each axis, in the order lower left, lower
        // right, upper right, upper left.
        const glm::vec3 r = right * h, u = up * h;
        out.AddQuad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, Pack(p.color));
    }
}

}  // namespace engine::particles
