/*
 * Carries everything one flying reward needs from the sender of the signal to the effect that
 * plays it. The effect copies the whole request, so the sender need not keep it alive.
 */
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "base/enums/eResourceItem.h"
#include "ui/hud/eParticleAnimationType.h"

namespace campfire {

// One flying-reward request. StartPosition is in canvas pixels of the HUD (y down).
struct HUDParticleAnimationParameters {
    HUDParticleAnimationParameters(eParticleAnimationType type, glm::vec3 startPosition, int particlesNumber,
                                   float timeDelay, double actionValue, bool updateByAnimation,
                                   eResourceItem resourceType, std::function<void(double)> onComplete)
        : Type(type),
          StartPosition(startPosition),
          ParticlesNumber(particlesNumber),
          TimeDelay(timeDelay),
          ActionValue(actionValue),
          UpdateByAnimation(updateByAnimation),
          ResourceType(resourceType),
          OnComplete(std::move(onComplete)) {}

    eParticleAnimationType Type;
    glm::vec3 StartPosition;
    // At 0 nothing flies or punches and OnComplete is not called, but the counter can still
    // refresh.
    int ParticlesNumber;
    // Seconds before the first particle leaves; 0 or less starts without waiting.
    float TimeDelay;
    double ActionValue;
    bool UpdateByAnimation;
    eResourceItem ResourceType;
    // May be empty; otherwise it is called once with ActionValue, at the first landing.
    std::function<void(double)> OnComplete;
};

}  // namespace campfire
