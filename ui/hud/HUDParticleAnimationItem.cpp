/*
 * Receives flying rewards for one counter: Emit hands particles to a particle system found or
 * added on first use, and Update steps that system toward the icon's current centre. The counter
 * refresh and the icon's punch are separate calls, which the caller has to time to the landings.
 */
#include "ui/hud/HUDParticleAnimationItem.h"

#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/AHudCounter.h"
#include "ui/hud/HUDParticleSystem.h"

namespace campfire {

bool HUDParticleAnimationItem::IsActive() const { return Object().ActiveSelf(); }

void HUDParticleAnimationItem::UpdateCounterValue() {
    if (moneyHUD) moneyHUD->CheckMoney();
}

void HUDParticleAnimationItem::PlayPunchAnimation() {
    // Counted before the null check, so the count also grows when there is no icon to punch.
    ++_punches;
    if (!punchTransform) return;
    auto& t = punchTransform->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&t);
    // Killing a punch midway can leave the icon enlarged, so the scale returns to 1 before the
    // next one; otherwise quick landings would add up.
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
    // Particles already in flight change sprite too, as the system draws them all with one sprite.
    // Before the first Emit there is no system, and Emit passes the stored name on.
    if (_system) _system->sprite = sprite;
}

HUDParticleSystem& HUDParticleAnimationItem::System() {
    if (_system) return *_system;
    auto& holder = particles ? particles->Object() : Object();
    _system = holder.GetComponent<HUDParticleSystem>();
    if (!_system) _system = &holder.AddComponent<HUDParticleSystem>();
    return *_system;
}

void HUDParticleAnimationItem::Emit(const glm::vec3& start) {
    HUDParticleSystem& system = System();
    system.sprite = particleSprite;
    system.color = particleColor;
    system.size = particleSize;
    system.lifetime = lifetime;
    // Each particle bursts out in its own direction (golden-angle spread, no randomness needed).
    const float angle = static_cast<float>(_emitted++) * 2.39996f;
    system.Emit(start, glm::vec3(std::cos(angle), std::sin(angle), 0.f) * emissionSpeed);
}

int HUDParticleAnimationItem::LiveParticles() const { return _system ? _system->Alive() : 0; }

void HUDParticleAnimationItem::Update() {
    if (!_system || _system->Alive() == 0) return;  // nothing flies: no lookups, no layout
    // The target is computed anew each frame, so particles follow an icon that moves while they
    // fly.
    _system->Step(GetRuntime().Time().DeltaTime(), TargetPosition());
}

}  // namespace campfire
