#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/hud/eParticleAnimationType.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace campfire {

class AHudCounter;
class HUDParticleSystem;

// One counter's receiver of flying rewards: one particle system on `particles` (its own, shared
// by every reward to this counter) whose particles leave from the start point, drift along their
// own emission motion and home into the punching icon at the end of their lifetime.
class HUDParticleAnimationItem : public engine::Component {
public:
    static constexpr float kPunchDuration = 0.15f;
    static constexpr int kPunchVibrato = 2;

    eParticleAnimationType animationType = eParticleAnimationType::SoftCurrency;
    engine::RectTransform* particles = nullptr;  // full-screen holder the particles are drawn on
    AHudCounter* moneyHUD = nullptr;
    engine::RectTransform* punchTransform = nullptr;
    float punchValue = 0.2f;
    float lifetime = 0.8f;          // the particles' constant start lifetime (L)
    std::string particleSprite = "IconCoin";
    engine::Color particleColor = engine::Color::White();
    float particleSize = 34.f;
    float emissionSpeed = 220.f;    // canvas pixels per second, outward from the start

    void PlayPunchAnimation();
    void UpdateCounterValue();
    bool IsActive() const;
    // Emits one particle at a canvas-pixel position.
    void Emit(const glm::vec3& start);
    void SetParticleSprite(const std::string& sprite);
    int LiveParticles() const;
    int PunchCount() const { return _punches; }

    HUDParticleSystem& System();

protected:
    void Update() override;

private:
    glm::vec3 TargetPosition() const;

    HUDParticleSystem* _system = nullptr;
    int _emitted = 0;
    int _punches = 0;
};

}  // namespace campfire
