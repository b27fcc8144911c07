/*
 * Plays the death state and counts down to the splash. OnStart sets the limit and subscribes to
 * the animator, whose signal replaces the limit with a short one; OnUpdate runs it down and calls
 * Burst, and OnEnd drops the subscription and resets the animator.
 */
#include "units/ai/tasks/slimes/AnimateSlimeDeathUnit.h"

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "ui/components/PooledEffect.h"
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
    // The kind of trigger is not looked at, so the first signal of any sort sets the remaining
    // wait to 0.1 s. Dropping the subscription keeps later signals from starting that wait again.
    _trigger = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger) {
        _deathAnimLimit = kAfterTrigger;
        _trigger.Reset();
    });
}

TaskStatus AnimateSlimeDeathUnit::OnUpdate() {
    Unit* unit = GetUnit();
    // The update that takes the limit below zero still returns Running; the burst comes on the
    // next one.
    if (_deathAnimLimit >= 0.f) {
        _deathAnimLimit -= unit ? unit->GetRuntime().Time().DeltaTime() : 0.f;
        return TaskStatus::Running;
    }
    Burst();
    return TaskStatus::Success;
}

void AnimateSlimeDeathUnit::OnEnd() {
    // The handler holds a pointer to this task, so it must not stay subscribed after the end.
    _trigger.Reset();
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Reset);
}

// The splash outlives the slime.
void AnimateSlimeDeathUnit::Burst() {
    Unit* unit = GetUnit();
    UnitAiContext* context = Context();
    if (!unit || !context || !context->ConfigsProviderService) return;
    const auto* assets = context->ConfigsProviderService->Get<AssetsConfig>();
    if (!assets) return;
    PooledEffect::Play(context->Pool, unit->GetRuntime(), assets->VFX_SlimeExplosion, unit->Position() + glm::vec3(0.f, kBurstHeight, 0.f),
                       kBurstTime);
}

}  // namespace campfire
