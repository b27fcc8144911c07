/*
 * Couples three things while the hero mines: the pick animation, the obstacle behind TargetTrigger
 * and the processing bar. Hit events drive the obstacle and the sounds, while the loot data's
 * countdown drives the bar. OnUpdate never finishes by itself, so OnEnd does the closing work
 * whenever the tree moves on.
 */
#include "units/ai/tasks/pickaxe/PickaxePlayerLootCollect.h"

#include "core/audio/eSoundType.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/ITriggerable.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "units/presentation/UnitAudio.h"
#include "units/resources/UnitResources.h"

namespace campfire {

void PickaxePlayerLootCollect::OnStart() {
    _hits = 0;
    IPickaxeExpedition* expedition = ExpeditionOf(Data());
    // Points into the expedition and is not owned; it is fetched again at each start.
    _lootData = expedition ? &expedition->LootData() : nullptr;
    // What the countdown shows now serves as the whole duration, so the bar starts from 0 even if
    // the countdown was already under way.
    _totalTime = _lootData ? _lootData->LootCollectTimer() : 0.f;
    UnitControllers* modules = Controllers();
    if (!modules) return;
    const UnitAiVariables* vars = Variables();
    ITriggerable* target = vars ? vars->TargetTrigger : nullptr;
    if (modules->Animate) {
        _triggers = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnAnimationTrigger(t); });
        // An obstacle already broken gets no more blows.
        modules->Animate->SetState(target && !target->CanBeTriggered() ? eAnimState::Idle_0 : eAnimState::Attack_Pickaxe);
    }
    // Opens the bar that OnEnd closes with EndProcessing.
    if (modules->Resources) modules->Resources->StartProcessing();
}

engine::bt::TaskStatus PickaxePlayerLootCollect::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (_lootData && _totalTime > 0.f && modules && modules->Resources) {
        // The timer counts down: with a total of 4 s and 1 s left, progress is 0.75.
        const float progress = 1.f - _lootData->LootCollectTimer() / _totalTime;
        if (progress < 1.f) modules->Resources->UpdateProcessing(progress);
    }
    return engine::bt::TaskStatus::Running;
}

void PickaxePlayerLootCollect::OnAnimationTrigger(eAnimationTrigger trigger) {
    if (trigger != eAnimationTrigger::Hit) return;
    const UnitAiVariables* vars = Variables();
    ITriggerable* target = vars ? vars->TargetTrigger : nullptr;
    if (target) target->Trigger(eTriggerType::Tick);
    // A blow counts even without a target, so the swinging stops after HIT_MAX blows either way.
    ++_hits;
    UnitControllers* modules = Controllers();
    if (modules && modules->Audio) modules->Audio->PlaySound(eSoundType::PickaxeMining);
    // Compared for equality, so a further Hit event from the fading animation cannot send End
    // again.
    if (_hits != HIT_MAX) return;
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Idle_0);
    if (target) target->Trigger(eTriggerType::End);
}

void PickaxePlayerLootCollect::OnEnd() {
    _hits = 0;
    // Released before the state changes below, so no late event counts as a blow.
    _triggers.Reset();
    UnitControllers* modules = Controllers();
    if (modules && modules->Resources) modules->Resources->EndProcessing();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Idle_0);
    const UnitAiVariables* vars = Variables();
    // Covers a run cut short before the second blow; an obstacle that no longer takes triggers
    // gets no further End.
    if (ITriggerable* target = vars ? vars->TargetTrigger : nullptr; target && target->CanBeTriggered()) target->Trigger(eTriggerType::End);
}

}  // namespace campfire
