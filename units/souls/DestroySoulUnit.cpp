#include "units/souls/DestroySoulUnit.h"

#include <vector>

#include "config/GeneralAssetsConfig.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/ai/UnitAiContext.h"
#include "units/core/Unit.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

engine::bt::TaskStatus DestroySoulUnit::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context) return engine::bt::TaskStatus::Success;
    Burst(*unit);
    if (context->MapSoulsModel) context->MapSoulsModel->ClickSoulEvent();
    if (context->AudioService) context->AudioService->PlaySound(eSoundType::SurvivorSoulPop);
    unit->KillUnit();
    return engine::bt::TaskStatus::Success;
}

// The burst outlives the soul, which is pooled at once.
void DestroySoulUnit::Burst(Unit& unit) {
    const UnitAiContext* context = Context();
    IPoolService* pool = context->Pool;
    const auto* general = context->ConfigsProviderService ? context->ConfigsProviderService->Get<GeneralAssetsConfig>() : nullptr;
    if (!pool || !general || general->VFX_SoulExplosion.empty()) return;
    auto tmpl = unit.GetRuntime().GetAssets().LoadTemplate("Templates", general->VFX_SoulExplosion);
    if (!tmpl) return;
    engine::SceneObject& burst = pool->GetOrCreateObject(tmpl, true);
    burst.GetTransform().SetPosition(unit.Position() + glm::vec3(0.f, kBurstHeight, 0.f));
    std::vector<engine::particles::ParticleSystem*> systems;
    burst.GetComponentsInChildren(systems);
    for (auto* particles : systems) particles->Play();
    engine::SceneObject* object = &burst;
    if (systems.empty()) {
        pool->Store(object);
        return;
    }
    // The burst's own routine: it ends as the pool takes the burst back.
    systems.front()->StartRoutine([pool, object]() -> engine::Routine {
        co_await engine::WaitSeconds{kBurstTime};
        pool->Store(object);
    });
}

}  // namespace campfire
