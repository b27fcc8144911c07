/*
 * Heals a unit a little each frame and keeps its animation, emoji and healthbar in step. OnStart
 * checks the target and caches the facility and the boosts, OnUpdate adds HealRate times the frame
 * time until health is full, and OnEnd undoes the presentation. _status carries a refused start
 * into the first update, while _started tells OnEnd whether there is anything to undo.
 */
#include "units/ai/tasks/campfire/RestoreHealth.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/campfire/FacilityTarget.h"
#include "units/ai/tasks/campfire/IUnitHealBoosts.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"
#include "units/presentation/UnitEmoji.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void RestoreHealth::OnStart() {
    _status = TaskStatus::Failure;
    _started = false;
    UnitAiVariables* vars = Variables();
    const UnitAiContext* context = Context();
    UnitControllers* modules = Controllers();
    if (!vars || !context || !modules || !modules->Stats) return;
    IInteractable* zone = FacilityTarget::Find(context->MapFacilitiesModel, eFacilityType::CampfireZone);
    // The pointers themselves are compared, so a unit aimed at any other interactable is refused.
    if (!zone || vars->TargetInteractable != zone) return;
    _facilityData = context->MapFacilitiesModel->GetFacility(eFacilityType::CampfireZone);
    _boosts = context->HealBoosts;
    _status = TaskStatus::Running;
    _started = true;
    if (modules->Animate) modules->Animate->SetState(eAnimState::CampFire);
    _boosted = BonusRuns();
    // This run has shown no emoji yet, so there is none to stop.
    ShowBoost(_boosted, false);
}

bool RestoreHealth::BonusRuns() const { return _boosts && _boosts->HealSpeedBonusTime() > 0.f; }

void RestoreHealth::ShowBoost(bool boosted, bool switching) {
    UnitControllers* modules = Controllers();
    if (!modules) return;
    if (modules->Emoji) {
        // Stops the opposite of the one about to play: when the bonus begins, Healing stops and
        // HealingBoost starts.
        if (switching) modules->Emoji->StopEmoji(boosted ? eEmojyType::Healing : eEmojyType::HealingBoost);
        modules->Emoji->PlayEmoji(boosted ? eEmojyType::HealingBoost : eEmojyType::Healing);
    }
    if (modules->Healthbar) modules->Healthbar->SetBoostState(boosted);
}

// The factors multiply: a zone value of 4, a craft factor of 1.5 and a running multiplier of 2
// give 12 per second, or 6 once the bonus ends.
float RestoreHealth::HealRate() const {
    const UnitControllers* modules = Controllers();
    if (!_started || !_facilityData || !modules || !modules->Stats) return 0.f;
    float rate = static_cast<float>(
        _facilityData->GetBalanceValueBySurvivorHealth(eFormulaParams::Heal, _facilityData->Level(), modules->Stats->HpMax()));
    if (_boosts) {
        rate *= _boosts->SurvivorHealBoost();
        if (BonusRuns()) rate *= _boosts->HealSpeedMultiplier();
    }
    return rate;
}

TaskStatus RestoreHealth::OnUpdate() {
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    UnitControllers* modules = Controllers();
    if (!modules || !modules->Stats) return TaskStatus::Failure;
    // The carousel raises no event of its own: a bonus that starts or ends shows from this frame.
    if (const bool boosted = BonusRuns(); boosted != _boosted) {
        _boosted = boosted;
        ShowBoost(boosted, true);
    }
    UnitStats& stats = *modules->Stats;
    // The healing frame returns Running even if it fills the health, so Success comes one update
    // later; a unit already at full health succeeds in its first update.
    if (stats.HpCurrent() < stats.HpMax()) {
        stats.HealUnit(HealRate() * Owner()->GetRuntime().Time().DeltaTime());
        return TaskStatus::Running;
    }
    if (modules->Healthbar) modules->Healthbar->HideHealth();
    return TaskStatus::Success;
}

void RestoreHealth::OnEnd() {
    // A refused start never touched the presentation, so the unit keeps the animation it had.
    if (!_started) return;
    _started = false;
    UnitControllers* modules = Controllers();
    if (!modules) return;
    if (modules->Animate) modules->Animate->SetState(eAnimState::Idle_0);
    if (modules->Emoji) {
        // Either emoji may be playing, depending on the bonus, so both are stopped.
        modules->Emoji->StopEmoji(eEmojyType::Healing);
        modules->Emoji->StopEmoji(eEmojyType::HealingBoost);
    }
    if (modules->Healthbar) modules->Healthbar->SetBoostState(false);
}

}  // namespace campfire
