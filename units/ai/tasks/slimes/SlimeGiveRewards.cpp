#include "units/ai/tasks/slimes/SlimeGiveRewards.h"

#include <algorithm>
#include <cmath>

#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

engine::bt::TaskStatus SlimeGiveRewards::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context || !context->MapSlimesModel) return engine::bt::TaskStatus::Success;
    const auto price = context->RewardPrices ? context->RewardPrices->ReferencePrice() : std::nullopt;
    if (!price || !std::isfinite(*price)) return engine::bt::TaskStatus::Success;
    const double value = std::ceil(*price * context->MapSlimesModel->GetRewardMultiplier(static_cast<eSlimeType>(unit->UniqID)));
    if (!(value > 0)) return engine::bt::TaskStatus::Success;
    // Credited here, once: the particles only animate the counter.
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
