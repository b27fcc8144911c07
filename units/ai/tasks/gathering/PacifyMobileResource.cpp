/*
 * Runs a short timed strike on the mobile deposit the unit targets. OnStart picks the animation,
 * shows its tools and subscribes to animation triggers; OnUpdate turns the unit and runs the
 * countdown; a Hit trigger pacifies the deposit and shortens what is left; OnEnd hides the tools
 * and unsubscribes. The countdown, not the end of the animation, decides when the task succeeds.
 */
#include "units/ai/tasks/gathering/PacifyMobileResource.h"

#include "base/enums/EnumInfo.h"
#include "engine/scene/Transform.h"
#include "units/ai/tasks/gathering/AnimStateLinks.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitAudio.h"
#include "world/deposits/MobileResourceDeposit.h"

namespace campfire {

using engine::bt::TaskStatus;

void PacifyMobileResource::OnStart() {
    _status = TaskStatus::Failure;
    _depositView = GatheringTargets::MobileDeposit(*this);
    if (!_depositView) return;
    _status = TaskStatus::Running;
    _isPacified = false;
    _attackTimeLimit = kAttackTime;
    _animation = EnumInfo<eAnimState>::FromName(_depositView->PacifyAnimation()).value_or(eAnimState::Reset);
    _tools = AnimStateLinks::LinkedObjects(_animation);
    UnitControllers* modules = Controllers();
    // The status is already Running, so a unit without modules still waits out the limit and
    // leaves the pacifying to OnEnd.
    if (!modules) return;
    if (modules->Objects)
        for (eUnitObject tool : _tools) modules->Objects->SetActive(tool, true);
    if (modules->Animate) {
        modules->Animate->SetState(_animation, true);
        // The callback captures this task, so the subscription is held only for the run and
        // dropped in OnEnd.
        _triggerToken = modules->Animate->OnTrigger.Subscribe([this](eAnimationTrigger t) { OnAnimationTrigger(t); });
    }
}

TaskStatus PacifyMobileResource::OnUpdate() {
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    _attackTimeLimit -= GatheringTargets::DeltaTime(*this);
    UnitControllers* modules = Controllers();
    UnitAiVariables* vars = Variables();
    // The unit turns only once TargetTransfrom is set, which GetMobileResourceTransform does.
    if (modules && modules->Move && vars && vars->TargetTransfrom)
        modules->Move->LookSmoothAt(vars->TargetTransfrom->Position(), kTurnSpeed);
    if (_attackTimeLimit <= 0.f) _status = TaskStatus::Success;
    return _status;
}

void PacifyMobileResource::OnAnimationTrigger(eAnimationTrigger trigger) {
    if (trigger != eAnimationTrigger::Hit || !_depositView || _status != TaskStatus::Running) return;
    _depositView->PacifyResource(GetUnit());
    // Replaces the remaining time instead of adding to it: a hit at 0.5 s ends the strike at about
    // 0.9 s, not 2 s.
    _attackTimeLimit = kAfterHitTime;
    _isPacified = true;
    if (UnitControllers* modules = Controllers(); modules && modules->Audio) modules->Audio->PlayResourceCollectSound(eResourceItem::Food);
}

void PacifyMobileResource::OnEnd() {
    // The view is null when OnStart found no mobile deposit, and then there is nothing to undo.
    if (!_depositView) return;
    UnitControllers* modules = Controllers();
    if (modules && modules->Objects)
        for (eUnitObject tool : _tools) modules->Objects->SetActive(tool, false);
    _triggerToken.Reset();
    // Covers a run that was cut short or whose animation sent no Hit.
    if (!_isPacified) _depositView->PacifyResource(GetUnit());
    _isPacified = true;
    _depositView = nullptr;
}

}  // namespace campfire
