#include "world/ambience/AmbienceParticles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Bounds.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light3D.h"
#include "engine/render/MeshParams.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

constexpr float kRainSpeed = 16.f;
constexpr float kBoltLife = 0.28f;
constexpr float kFlashLife = 0.35f;
constexpr float kEyesLife = 2.6f;
constexpr int kBoltSegments = 12;

}  // namespace

void AmbienceParticles::Attach(engine::SceneObject& owner, const std::string& material) {
    if (_renderer) return;
    static const char* names[] = {"Rain", "Lightning", "Eyes"};
    auto& child = owner.GetRuntime().Scenes().CreateObject(names[static_cast<int>(_kind)], &owner);
    child.SetLayer(owner.Layer());
    child.SetActive(false);
    auto& r = child.AddComponent<engine::render::InstancedRenderer>();
    engine::render::MeshParams params;
    switch (_kind) {
        case Kind::Rain:
            params.numbers = {{"x", 0.025f}, {"y", 0.55f}, {"z", 0.025f}};
            r.meshName = "box";
            break;
        case Kind::Lightning:
            params.numbers = {{"x", 0.12f}, {"y", 1.f}, {"z", 0.12f}};
            r.meshName = "box";
            break;
        case Kind::Eyes:
            params.numbers = {{"radius", 0.07f}, {"subdivisions", 1.f}};
            r.meshName = "icosphere";
            break;
    }
    r.meshParams = params;
    r.materialName = material;
    _renderer = &r;
    if (_kind == Kind::Rain) r.SetDrawTimeFill([this] { FillDrops(); });
    if (_kind == Kind::Lightning) {
        auto& light = child.AddComponent<engine::render::Light3D>();
        light.kind = engine::render::Light3D::Kind::Point;
        light.color = {0.75f, 0.82f, 1.f, 1.f};
        light.range = 40.f;
        light.intensity = 0.f;
        _flash = &light;
    }
    child.SetActive(true);
}

namespace {

// Whether the drop's flat path, from where it starts to where it lands, comes nearer to the
// centre than the radius.
bool FallsThrough(const AmbienceParticles::Particle& p, const glm::vec3& center, float radius) {
    const glm::vec2 a(p.position.x - center.x, p.position.z - center.z);
    const glm::vec2 d(p.velocity.x * p.life, p.velocity.z * p.life);
    const float len2 = glm::dot(d, d);
    const float t = len2 > 0.f ? glm::clamp(-glm::dot(a, d) / len2, 0.f, 1.f) : 0.f;
    const glm::vec2 nearest = a + d * t;
    return glm::dot(nearest, nearest) < radius * radius;
}

}  // namespace

void AmbienceParticles::Emit(const glm::vec3& at, int count, engine::Random& random) {
    // Drops already falling are not moved for the new ones (a wave every few frames would step
    // thousands): a new drop is placed back along its line by the time still to be stepped, so
    // the next catch-up puts it where it was emitted, at age 0. Only a full store is caught up,
    // to drop those that landed.
    if (_particles.size() + static_cast<std::size_t>(std::max(count, 0)) > kMaxParticles) CatchUp();
    for (int i = 0; i < count && _particles.size() < kMaxParticles; ++i) {
        Particle p;
        switch (_kind) {
            case Kind::Rain:
                // Spread over the emitter's square round its centre, falling slightly slanted.
                p.position = at + glm::vec3(random.Range(-0.5f, 0.5f) * _spread.x, random.Range(-1.f, 1.f),
                                            random.Range(-0.5f, 0.5f) * _spread.y);
                p.velocity = {0.8f, -kRainSpeed, 0.3f};
                p.life = (p.position.y + 0.2f) / kRainSpeed;
                if (_keepOutRadius > 0.f && FallsThrough(p, _keepOutCenter, _keepOutRadius)) continue;
                break;
            case Kind::Lightning:
                p.position = at;
                p.life = kBoltLife;
                break;
            case Kind::Eyes:
                p.position = at;
                p.life = kEyesLife;
                break;
        }
        if (p.life <= 0.f) continue;
        if (_kind == Kind::Rain && _unstepped > 0.f) {
            p.position -= p.velocity * _unstepped;
            p.age = -_unstepped;
        }
        _particles.push_back(p);
    }
}

void AmbienceParticles::Play(engine::Random& random) {
    if (_kind != Kind::Lightning) {
        Emit(1, random);
        return;
    }
    // A jagged bolt from the sky down to the ground at the position.
    glm::vec3 top = _position + glm::vec3(0.f, 14.f, 0.f);
    const float step = 14.f / kBoltSegments;
    for (int i = 0; i < kBoltSegments && _particles.size() < kMaxParticles; ++i) {
        const glm::vec3 bottom = i == kBoltSegments - 1 ? _position
                                                        : top + glm::vec3(random.Range(-0.8f, 0.8f), -step, random.Range(-0.8f, 0.8f));
        Particle p;
        p.position = (top + bottom) * 0.5f;
        p.velocity = bottom - top;  // the segment's direction and length
        p.life = kBoltLife;
        _particles.push_back(p);
        top = bottom;
    }
    _flashAge = 0.f;
}

void AmbienceParticles::Clear() {
    _particles.clear();
    _unstepped = 0.f;
    _flashAge = 10.f;
    if (_flash) _flash->intensity = 0.f;
    Upload();
}

void AmbienceParticles::Update(float dt) {
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;
    if (_kind == Kind::Rain) {
        // Stepped when looked at or drawn, not every frame.
        _unstepped += dt;
        return;
    }
    for (Particle& p : _particles) p.age += dt;
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    if (_flash) {
        _flashAge += dt;
        _flash->intensity = _flashAge < kFlashLife ? 3.5f * (1.f - _flashAge / kFlashLife) : 0.f;
        _flash->GetTransform().SetPosition(_position + glm::vec3(0.f, 6.f, 0.f));
    }
    Upload();
}

void AmbienceParticles::Upload() {
    if (!_renderer) return;
    if (_kind == Kind::Rain) {
        FillDrops();
        return;
    }
    _matrices.clear();
    // One box for the whole effect: the particles' centres, grown by the largest piece (a bolt
    // segment, a drop, an eye), so each frame costs no per-instance bounds.
    engine::render::Bounds bounds;
    float reach = 0.f;
    for (const Particle& p : _particles) {
        bounds.Encapsulate(p.position);
        reach = std::max(reach, _kind == Kind::Lightning ? glm::length(p.velocity) : 0.3f);
    }
    if (!bounds.Empty()) {
        bounds.min -= glm::vec3(reach);
        bounds.max += glm::vec3(reach);
    }
    for (const Particle& p : _particles) {
        switch (_kind) {
            case Kind::Rain:
                break;
            case Kind::Lightning: {
                // A box stretched along the segment.
                const glm::vec3 d = p.velocity;
                const float length = glm::length(d);
                if (length < 1e-4f) break;
                const glm::vec3 y = d / length;
                const glm::vec3 x = glm::normalize(glm::cross(std::abs(y.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), y));
                const glm::vec3 z = glm::cross(x, y);
                glm::mat4 m(1.f);
                m[0] = glm::vec4(x, 0.f);
                m[1] = glm::vec4(y * length, 0.f);
                m[2] = glm::vec4(z, 0.f);
                m[3] = glm::vec4(p.position - y * (length * 0.5f), 1.f);
                _matrices.push_back(m);
                break;
            }
            case Kind::Eyes: {
                // Open, a quick blink halfway, close; two eyes side by side.
                const float t = p.age / p.life;
                float open = std::clamp(std::min(t, 1.f - t) * 8.f, 0.f, 1.f);
                if (std::abs(t - 0.55f) < 0.04f) open = 0.1f;
                for (float side : {-0.13f, 0.13f}) {
                    glm::mat4 m = glm::translate(glm::mat4(1.f), p.position + glm::vec3(side, 0.f, 0.f));
                    _matrices.push_back(glm::scale(m, {1.f, std::max(open, 0.05f), 1.f}));
                }
                break;
            }
        }
    }
    _renderer->SetInstances(std::span<const glm::mat4>(_matrices), bounds);
}


static_assert(sizeof(glm::mat4) == 16 * sizeof(float), "the drops are written as packed matrices");

void AmbienceParticles::CatchUp() {
    if (_unstepped <= 0.f) return;
    const float dt = _unstepped;
    _unstepped = 0.f;
    // Drops fall in straight lines, so the frames since the last look are one step.
    std::size_t kept = 0;
    for (Particle& p : _particles) {
        p.age += dt;
        if (p.age >= p.life) continue;
        p.position += p.velocity * dt;
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

void AmbienceParticles::FillDrops() {
    CatchUp();
    if (!_renderer) return;
    // Thousands of drops on every drawn frame: plain float steps that write each one's
    // translation (the buffer holds nothing but translations, so the rest stays identity) and
    // grow the one box that holds them all.
    const std::size_t n = _particles.size();
    _matrices.resize(n, glm::mat4(1.f));
    float* out = n ? &_matrices[0][0][0] : nullptr;
    float lo[3] = {0.f, 0.f, 0.f}, hi[3] = {0.f, 0.f, 0.f};
    for (std::size_t i = 0; i < n; ++i) {
        const float x = _particles[i].position.x, y = _particles[i].position.y, z = _particles[i].position.z;
        float* m = out + 16 * i;
        m[12] = x;
        m[13] = y;
        m[14] = z;
        if (i == 0) {
            lo[0] = hi[0] = x;
            lo[1] = hi[1] = y;
            lo[2] = hi[2] = z;
        } else {
            lo[0] = x < lo[0] ? x : lo[0];
            lo[1] = y < lo[1] ? y : lo[1];
            lo[2] = z < lo[2] ? z : lo[2];
            hi[0] = x > hi[0] ? x : hi[0];
            hi[1] = y > hi[1] ? y : hi[1];
            hi[2] = z > hi[2] ? z : hi[2];
        }
    }
    engine::render::Bounds bounds;
    if (n) {
        // The drop's own size: a thin box 0.55 tall.
        bounds.min = glm::vec3(lo[0], lo[1], lo[2]) - glm::vec3(0.3f);
        bounds.max = glm::vec3(hi[0], hi[1], hi[2]) + glm::vec3(0.3f);
    }
    // The renderer takes this frame's buffer and gives back the last one, also all translations.
    _renderer->SwapInstances(_matrices, bounds);
}

}  // namespace campfire
