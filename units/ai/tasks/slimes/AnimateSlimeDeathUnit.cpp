#include "units/ai/tasks/slimes/AnimateSlimeDeathUnit.h"

#include <string>
#include <vector>

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/PoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/ai/UnitAiContext.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"

namespace campfire {

using engine::bt::TaskStatus;

void AnimateSlimeDeathUnit::OnStart() {
    _deathAnimLimit = kDeathAnimLimit;
    UnitControllers* modules = Controllers();
    _trigger.Reset();
    if (!modules || !modules->Animate) return;
    modules->Animate->SetState(eAnimState::Battle_Death);
    _trigger = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger) {
        _deathAnimLimit = kAfterTrigger;
        _trigger.Reset();
    });
}

TaskStatus AnimateSlimeDeathUnit::OnUpdate() {
    Unit* unit = GetUnit();
    if (_deathAnimLimit >= 0.f) {
        _deathAnimLimit -= unit ? unit->GetRuntime().Time().DeltaTime() : 0.f;
        return TaskStatus::Running;
    }
    Burst();
    return TaskStatus::Success;
}

void AnimateSlimeDeathUnit::OnEnd() {
    _trigger.Reset();
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Reset);
}

// The splash outlives the slime: it goes back to the pool on the runtime's own routine.
void AnimateSlimeDeathUnit::Burst() {
    Unit* unit = GetUnit();
    UnitAiContext* context = Context();
    if (!unit || !context || !context->PoolService || !context->ConfigsProviderService) return;
    const auto* assets = context->ConfigsProviderService->Get<AssetsConfig>();
    auto& runtime = unit->GetRuntime();
    auto tmpl = assets && !assets->VFX_SlimeExplosion.empty() ? runtime.GetAssets().LoadTemplate("Templates", assets->VFX_SlimeExplosion) : nullptr;
    if (!tmpl) return;
    engine::SceneObject& burst = context->PoolService->GetOrCreateObject(tmpl, true);
    burst.GetTransform().SetPosition(unit->Position() + glm::vec3(0.f, kBurstHeight, 0.f));
    burst.SetActive(true);
    // A splash back from the pool plays again from here.
    std::vector<engine::particles::ParticleSystem*> systems;
    burst.GetComponentsInChildren(systems);
    for (auto* system : systems) system->Play();
    IPoolService* pool = context->PoolService;
    engine::SceneObject* object = &burst;
    runtime.Routines().Start([pool, object]() -> engine::Routine {
        co_await engine::WaitSeconds{kBurstTime};
        pool->Store(object);
    });
}

}  // namespace campfire
