/*
 * Turns the reference price and a multiplier into whole coins, credits them and then, if the HUD
 * signal exists, dispatches particles that carry the same value.
 */
#include "units/ai/tasks/rewards/PricedCoinReward.h"

#include <algorithm>
#include <cmath>

#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/core/Unit.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PricedCoinReward::Pay(const UnitAiContext& context, const Unit& unit, double multiplier) {
    const auto price = context.RewardPrices ? context.RewardPrices->ReferencePrice() : std::nullopt;
    if (!price || !std::isfinite(*price)) return;
    // A price of 12.5 times 0.3 is 3.75 and pays 4, so a positive product pays at least 1.
    const double value = std::ceil(*price * multiplier);
    if (!(value > 0)) return;
    const bool particles = context.ShowHUDParticleAnimationSignal != nullptr;
    if (context.StorageModel) context.StorageModel->Add(eStorageItem::Soft, value, particles, eStorageSource::Base);
    if (particles) {
        // The cap is applied before the cast, so a huge value cannot overflow the int: 2 coins
        // send 2 particles, 500 send 3.
        const int count = static_cast<int>(std::min(value, static_cast<double>(kMaxParticles)));
        context.ShowHUDParticleAnimationSignal->Dispatch(HUDParticleAnimationParameters(
            eParticleAnimationType::World_SoftCurrency, unit.Position() + glm::vec3(0.f, kParticlesHeight, 0.f), count, 0.f, value,
            true, eResourceItem::Undefined, {}));
    }
}

}  // namespace campfire
