#include "units/ai/tasks/rewards/GiveSoulRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/core/Unit.h"
#include "world/souls/MapSoulsModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

engine::bt::TaskStatus GiveSoulRewards::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context || !context->MapSoulsModel) return engine::bt::TaskStatus::Success;
    const MapSoul* soul = context->MapSoulsModel->GetSoul(unit->UniqID);
    if (!soul) {
        engine::log::Warning("REWARDS :: soul " + std::to_string(unit->UniqID) + " has no record; it pays nothing");
        return engine::bt::TaskStatus::Success;
    }
    const auto price = context->RewardPrices ? context->RewardPrices->ReferencePrice() : std::nullopt;
    if (!price || !std::isfinite(*price)) return engine::bt::TaskStatus::Success;
    const double value = std::ceil(*price * context->MapSoulsModel->GetRewradMultiplierForSoul(*soul));
    if (!(value > 0)) return engine::bt::TaskStatus::Success;
    // Credited here, once: a kill before the particles land or a hidden counter loses nothing.
    const bool particles = context->ShowHUDParticleAnimationSignal != nullptr;
    if (context->StorageModel) context->StorageModel->Add(eStorageItem::Soft, value, particles, eStorageSource::Base);
    if (particles) {
        const int count = static_cast<int>(std::min(value, static_cast<double>(kMaxParticles)));
        context->ShowHUDParticleAnimationSignal->Dispatch(HUDParticleAnimationParameters(
            eParticleAnimationType::World_SoftCurrency, unit->Position() + glm::vec3(0.f, kParticlesHeight, 0.f), count, 0.f, value,
            true, eResourceItem::Undefined, {}));
    }
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
