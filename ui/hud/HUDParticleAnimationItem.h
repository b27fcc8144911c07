#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/hud/eParticleAnimationType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace campfire {

class AHudCounter;

// One counter's receiver of flying rewards: a small pool of particle images (children of
// `particles`, reused, never made per reward) that leave from the start point, drift along
// their own emission motion and home into the punching icon at the end of their lifetime.
class HUDParticleAnimationItem : public engine::Component {
public:
    static constexpr float kPunchDuration = 0.15f;
    static constexpr int kPunchVibrato = 2;

    eParticleAnimationType animationType = eParticleAnimationType::SoftCurrency;
    engine::RectTransform* particles = nullptr;  // full-screen holder of the particle images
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

protected:
    void Update() override;

private:
    struct Particle {
        engine::Image* image = nullptr;
        glm::vec3 start{0.f};
        glm::vec3 velocity{0.f};
        float age = 0.f;
        bool live = false;
    };
    glm::vec3 TargetPosition() const;
    Particle& FreeParticle();

    std::vector<Particle> _pool;
    int _emitted = 0;
    int _punches = 0;
};

}  // namespace campfire
