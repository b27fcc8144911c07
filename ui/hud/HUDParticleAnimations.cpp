/*
 * Turns each signal into two routines on the chosen counter item: one emits the particles, the
 * other waits one lifetime and then refreshes the counter and punches the icon. Both use the same
 * spacing, which keeps the punches in step with the landings.
 */
#include "ui/hud/HUDParticleAnimations.h"

#include <memory>

#include "engine/log/Log.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"

namespace campfire {

void HUDParticleAnimations::Inject(engine::di::Injector& injector) {
    _signal = &injector.Get<ShowHUDParticleAnimationSignal>();
}

void HUDParticleAnimations::OnEnable() {
    // The check on _listener keeps a repeated enable from subscribing twice, which would play each
    // reward twice.
    if (_signal && !_listener)
        _listener = _signal->AddListener([this](const HUDParticleAnimationParameters& p) { ShowAnimation(p); });
}

void HUDParticleAnimations::OnDisable() {
    // Only listening stops here; requests already started go on, since their routines belong to
    // the items.
    _listener.Reset();
}

HUDParticleAnimationItem* HUDParticleAnimations::ChooseItem(eParticleAnimationType type) {
    for (auto* item : items)
        if (item && item->animationType == type && item->IsActive()) return item;
    return nullptr;
}

void HUDParticleAnimations::ShowAnimation(const HUDParticleAnimationParameters& parameters) {
    _currentItem = ChooseItem(parameters.Type);
    if (!_currentItem) return;
    // A local pointer, because the next request may replace _currentItem while this one still
    // runs.
    auto* item = _currentItem;
    auto request = std::make_shared<HUDParticleAnimationParameters>(parameters);
    // The item's own routines: they end with it, never touching a destroyed counter.
    item->StartRoutine([item, request]() -> engine::Routine {
        const auto p = request;
        if (p->TimeDelay > 0) co_await engine::WaitSeconds{p->TimeDelay};
        // With no particles the counter still refreshes when the first one would land.
        const float lifetime = item->lifetime;
        // Emission runs beside the landings. With lifetime 0.8 and three particles they leave at
        // 0, 0.15 and 0.30 and punch at 0.8, 0.95 and 1.10 seconds after the delay.
        item->StartRoutine([item, p]() -> engine::Routine {
            const auto emit = p;
            for (int k = 0; k < emit->ParticlesNumber; ++k) {
                item->Emit(emit->StartPosition);
                co_await engine::WaitSeconds{DelayBetweenParticles};
            }
        });
        co_await engine::WaitSeconds{lifetime};
        if (p->UpdateByAnimation) item->UpdateCounterValue();
        for (int k = 0; k < p->ParticlesNumber; ++k) {
            item->PlayPunchAnimation();
            if (k == 0 && p->OnComplete) p->OnComplete(p->ActionValue);
            co_await engine::WaitSeconds{DelayBetweenParticles};
        }
    });
}

}  // namespace campfire
