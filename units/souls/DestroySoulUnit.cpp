/*
 * Finishes a soul within a single update and reports Success on every path, even with no unit or
 * context. The souls model, the audio and the configs are each checked, so a missing one drops
 * just its own effect and the kill still happens.
 */
#include "units/souls/DestroySoulUnit.h"

#include "config/GeneralAssetsConfig.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "ui/components/PooledEffect.h"
#include "units/ai/UnitAiContext.h"
#include "units/core/Unit.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

engine::bt::TaskStatus DestroySoulUnit::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context) return engine::bt::TaskStatus::Success;
    // Comes before the kill, because the burst reads the soul's position and runtime.
    Burst(*unit);
    if (context->MapSoulsModel) context->MapSoulsModel->ClickSoulEvent();
    if (context->AudioService) context->AudioService->PlaySound(eSoundType::SurvivorSoulPop);
    unit->KillUnit();
    return engine::bt::TaskStatus::Success;
}

// The burst outlives the soul, which is pooled at once.
void DestroySoulUnit::Burst(Unit& unit) {
    // Not checked again: OnUpdate has already returned if there is no context.
    const UnitAiContext* context = Context();
    const auto* general = context->ConfigsProviderService ? context->ConfigsProviderService->Get<GeneralAssetsConfig>() : nullptr;
    if (!general) return;
    PooledEffect::Play(context->Pool, unit.GetRuntime(), general->VFX_SoulExplosion, unit.Position() + glm::vec3(0.f, kBurstHeight, 0.f),
                       kBurstTime);
}

}  // namespace campfire
