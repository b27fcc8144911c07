/*
 * Turns the name of the target deposit's gathering animation into a state and leaves only the
 * objects linked to that state shown.
 */
#include "units/ai/tasks/gathering/GetRequiredForDepositTool.h"

#include "base/enums/EnumInfo.h"
#include "units/ai/tasks/gathering/AnimStateLinks.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "world/deposits/BasicResourceDeposit.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus GetRequiredForDepositTool::OnUpdate() {
    BasicResourceDeposit* view = GatheringTargets::DepositView(*this);
    UnitControllers* modules = Controllers();
    if (view && modules && modules->Objects) {
        // A name that matches no state falls back to Reset, and the objects linked to Reset decide
        // what stays shown.
        const eAnimState state = EnumInfo<eAnimState>::FromName(view->CollectAnimation()).value_or(eAnimState::Reset);
        modules->Objects->HideAllExcept(AnimStateLinks::LinkedObjects(state));
    }
    // Succeeds even without a deposit or an Objects module, so tools that can't be shown don't
    // fail the task.
    return TaskStatus::Success;
}

}  // namespace campfire
