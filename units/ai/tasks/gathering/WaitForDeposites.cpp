/*
 * Idles the unit under a bubble until a deposit of its assigned resource turns up or the
 * assignment is gone. OnStart sets the pose, the bubble and the timer, OnUpdate asks the deposits
 * model each time the timer runs out, and OnEnd hides the bubble.
 */
#include "units/ai/tasks/gathering/WaitForDeposites.h"

#include <string>

#include "base/enums/EnumInfo.h"
#include "engine/log/Log.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/presentation/UnitEmoji.h"
#include "world/deposits/MapDepositesModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void WaitForDeposites::OnStart() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Animate) modules->Animate->SetState(eAnimState::Idle_0, true);
    if (modules && modules->Emoji) modules->Emoji->ShowBubble(eBubbleType::NoResource);
    timer = WAIT_TIME;
    const eResourceItem assigned = GatheringTargets::AssignedResource(*this);
    campfire::Unit* unit = GetUnit();
    engine::log::Info("UNITS :: unit " + std::to_string(unit ? unit->ConfigID : 0) + " waits: no deposit of " +
                      std::string(EnumInfo<eResourceItem>::NameOf(assigned)) + " can be gathered");
}

TaskStatus WaitForDeposites::OnUpdate() {
    const eResourceItem assigned = GatheringTargets::AssignedResource(*this);
    // Tested before the timer, so a unit that loses its assignment stops waiting at once. Success
    // therefore means that the wait is over, not that a deposit exists.
    if (assigned == eResourceItem::Undefined) return TaskStatus::Success;
    timer -= GatheringTargets::DeltaTime(*this);
    if (timer > 0.f) return TaskStatus::Running;
    UnitAiContext* context = Context();
    // The assignment is read anew on each update, so the search follows a change made during the
    // wait.
    if (context && context->MapDepositesModel && context->MapDepositesModel->GetDeposit(assigned)) return TaskStatus::Success;
    timer = WAIT_TIME;
    UnitControllers* modules = Controllers();
    // Refreshes the bubble only when it shows a resource other than the one now assigned.
    if (modules && modules->Emoji && modules->Emoji->BubbleResource() != assigned) modules->Emoji->UpdateResourcesBubble();
    return TaskStatus::Running;
}

void WaitForDeposites::OnEnd() {
    if (UnitControllers* modules = Controllers(); modules && modules->Emoji) modules->Emoji->HideBubble();
}

}  // namespace campfire
