/*
 * Keeps the flying particles as records in one vector: Emit appends, Step ages and moves them and
 * drops the finished ones, and Draw paints what is left as squares.
 */
#include "ui/hud/HUDParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "ui/hud/UIParticlesToTarget.h"

namespace campfire {

void HUDParticleSystem::Emit(const glm::vec3& start, const glm::vec3& velocity) {
    _particles.push_back(Particle{start, velocity, start, 0.f});
}

void HUDParticleSystem::Step(float dt, const glm::vec3& target) {
    std::size_t kept = 0;
    for (Particle& p : _particles) {
        p.age += dt;
        const float share = lifetime > 0.f ? p.age / lifetime : 1.f;
        // A finished particle is not copied forward, so the survivors close up in their old order
        // and the resize cuts off the tail. A lifetime of 0 ends it on its first step.
        if (share >= 1.f) continue;
        // The emission motion slows down as the pull takes over.
        const glm::vec3 free = p.start + p.velocity * (p.age * (1.f - 0.5f * share));
        // At age 0.4 of 0.8 the share is 0.5, so free lies 0.4 * 0.75 = 0.3 seconds of velocity
        // from the start: 66 pixels at 220 per second.
        p.position = UIParticlesToTarget::Home(free, target, share);
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

void HUDParticleSystem::Draw(engine::UiDrawContext& context, const engine::render::Rect& /*rect*/, float alpha) const {
    if (_particles.empty()) return;
    engine::Color c = color;
    c.a *= alpha;
    if (c.a <= 0.f || !(size > 0.f)) return;
    // With no sprite found, each particle is drawn as a plain coloured square.
    const engine::render::Sprite* s = sprite.empty() || !context.sprites ? nullptr : context.sprites->Find(sprite);
    for (const Particle& p : _particles) {
        const engine::render::Rect quad{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
        if (s)
            context.list.AddImage(quad, s->uv, s->Texture(), c);
        else
            context.list.AddRect(quad, c);
    }
}

}  // namespace campfire
