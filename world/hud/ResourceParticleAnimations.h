#pragma once

#include "ui/hud/HUDParticleAnimations.h"

namespace campfire {

class ResourcesModel;

// The flying-reward effect that also shows resource rewards as their own icon.
class ResourceParticleAnimations : public HUDParticleAnimations {
public:
    void ShowAnimation(const HUDParticleAnimationParameters& parameters) override;

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    ResourcesModel* _resources = nullptr;
};

}  // namespace campfire
