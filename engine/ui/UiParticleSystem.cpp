/*
 * Runs a particle system on unscaled time and draws its particles as squares around the centre of
 * a UI element, destroying the object after the last particle when asked.
 */
#include "engine/ui/UiParticleSystem.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void UiParticleSystem::ReadFields(UiParticleSystem& c, const ComponentFields& f) {
    particles::ParticleSystem::ReadFields(c, f);
    f.Read("sprite", c.sprite);
    f.Read("destroyWhenFinished", c.destroyWhenFinished);
}

void UiParticleSystem::Update() {
    Simulate(GetRuntime().Time().UnscaledDeltaTime());
    const bool alive = IsAlive();
    // Acts only on the change from alive to not alive, so a system that has not yet emitted
    // anything is kept.
    if (destroyWhenFinished && _wasAlive && !alive) Object().Destroy();
    _wasAlive = alive;
}

void UiParticleSystem::Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const {
    if (Particles().empty()) return;
    const render::Sprite* s = sprite.empty() || !context.sprites ? nullptr : context.sprites->Find(sprite);
    const glm::vec3 origin = Object().GetTransform().Position();
    const glm::vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    for (const auto& p : Particles()) {
        Color c = p.color;
        c.a *= alpha;
        if (c.a <= 0.f || !(p.size > 0.f)) continue;
        // Only the offset from the object's own position counts. With the centre at (100, 200), a
        // particle 10 above that position lands at y 190.
        const glm::vec2 at{centre.x + (p.position.x - origin.x), centre.y - (p.position.y - origin.y)};  // y up
        const render::Rect quad{at.x - p.size * 0.5f, at.y - p.size * 0.5f, p.size, p.size};
        if (s) context.list.AddImage(quad, s->uv, s->Texture(), c);
        else context.list.AddRect(quad, c);
    }
}

}  // namespace engine
