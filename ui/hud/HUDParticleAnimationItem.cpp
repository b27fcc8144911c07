#include "ui/hud/HUDParticleAnimationItem.h"

#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/AHudCounter.h"
#include "ui/hud/UIParticlesToTarget.h"

namespace campfire {

bool HUDParticleAnimationItem::IsActive() const { return Object().ActiveSelf(); }

void HUDParticleAnimationItem::UpdateCounterValue() {
    if (moneyHUD) moneyHUD->CheckMoney();
}

void HUDParticleAnimationItem::PlayPunchAnimation() {
    ++_punches;
    if (!punchTransform) return;
    auto& t = punchTransform->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&t);
    t.SetLocalScale(glm::vec3(1.f));
    tweens.PunchScale(t, glm::vec3(punchValue, punchValue, 0.f), kPunchDuration, kPunchVibrato, 1.f).SetUnscaled(true);
}

glm::vec3 HUDParticleAnimationItem::TargetPosition() const {
    if (!punchTransform) return glm::vec3(0.f);
    const auto r = punchTransform->WorldRect();
    return glm::vec3(r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.f);
}

void HUDParticleAnimationItem::SetParticleSprite(const std::string& sprite) {
    particleSprite = sprite;
    for (auto& p : _pool) p.image->sprite = sprite;
}

HUDParticleAnimationItem::Particle& HUDParticleAnimationItem::FreeParticle() {
    for (auto& p : _pool)
        if (!p.live) return p;
    auto& holder = particles ? particles->Object() : Object();
    auto& o = GetRuntime().Scenes().CreateObject("Particle", &holder);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.sizeDelta = glm::vec2(particleSize);
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = particleSprite;
    image.color = particleColor;
    image.raycastTarget = false;
    o.SetActive(false);
    _pool.push_back(Particle{&image});
    return _pool.back();
}

void HUDParticleAnimationItem::Emit(const glm::vec3& start) {
    Particle& p = FreeParticle();
    // Each particle bursts out in its own direction (golden-angle spread, no randomness needed).
    const float angle = static_cast<float>(_emitted++) * 2.39996f;
    p.start = start;
    p.velocity = glm::vec3(std::cos(angle), std::sin(angle), 0.f) * emissionSpeed;
    p.age = 0.f;
    p.live = true;
    p.image->sprite = particleSprite;
    auto* rect = p.image->Object().GetComponent<engine::RectTransform>();
    rect->anchoredPosition = glm::vec2(start) - glm::vec2(particleSize * 0.5f);
    p.image->Object().SetActive(true);
}

int HUDParticleAnimationItem::LiveParticles() const {
    int n = 0;
    for (const auto& p : _pool) n += p.live ? 1 : 0;
    return n;
}

void HUDParticleAnimationItem::Update() {
    const float dt = GetRuntime().Time().DeltaTime();
    const glm::vec3 target = TargetPosition();
    const glm::vec2 origin = particles ? glm::vec2(particles->WorldRect().x, particles->WorldRect().y) : glm::vec2(0.f);
    for (auto& p : _pool) {
        if (!p.live) continue;
        p.age += dt;
        const float share = lifetime > 0 ? p.age / lifetime : 1.f;
        if (share >= 1.f) {
            p.live = false;
            p.image->Object().SetActive(false);
            continue;
        }
        // The emission motion slows down as the pull takes over.
        const glm::vec3 free = p.start + p.velocity * (p.age * (1.f - 0.5f * share));
        const glm::vec3 at = UIParticlesToTarget::Home(free, target, share);
        auto* rect = p.image->Object().GetComponent<engine::RectTransform>();
        rect->anchoredPosition = glm::vec2(at) - origin - glm::vec2(particleSize * 0.5f);
    }
}

}  // namespace campfire
