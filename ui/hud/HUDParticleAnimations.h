#pragma once

#include "engine/core/Subscription.h"
#include <vector>

#include "engine/di/Signal.h"
#include "engine/di/View.h"
#include "ui/hud/HUDParticleAnimationParameters.h"

namespace campfire {

class HUDParticleAnimationItem;
class ShowHUDParticleAnimationSignal;

// Plays every flying-reward request on the first active item of its kind. The k-th particle
// leaves at delay + 0.15 k and lands (and punches) lifetime later; the counter refresh and the
// completion action come with the first landing. Requests never wait for each other.
class HUDParticleAnimations : public engine::di::View {
public:
    static constexpr float DelayBetweenParticles = 0.15f;

    std::vector<HUDParticleAnimationItem*> items;

    virtual void ShowAnimation(const HUDParticleAnimationParameters& parameters);
    HUDParticleAnimationItem* CurrentItem() const { return _currentItem; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;
    HUDParticleAnimationItem* ChooseItem(eParticleAnimationType type);

    HUDParticleAnimationItem* _currentItem = nullptr;

private:
    ShowHUDParticleAnimationSignal* _signal = nullptr;
    engine::Subscription _listener;
};

}  // namespace campfire
