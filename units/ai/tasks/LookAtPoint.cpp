/*
 * Starts a timed turn in OnStart and then polls the movement module until the rotation ends.
 */
#include "units/ai/tasks/LookAtPoint.h"

#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"

namespace campfire {

using engine::bt::TaskStatus;

void LookAtPoint::OnStart() {
    UnitAiVariables* vars = Variables();
    UnitControllers* modules = Controllers();
    // The failure is kept in _status, because OnStart returns nothing and only OnUpdate can report
    // it.
    if (!vars || !vars->TargetInteractionPointData || !modules || !modules->Move) {
        _status = TaskStatus::Failure;
        return;
    }
    modules->Move->LookSmoothTime(vars->TargetInteractionPointData->InteractObject, kTurnTime);
    _status = TaskStatus::Running;
}

TaskStatus LookAtPoint::OnUpdate() {
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    UnitControllers* modules = Controllers();
    // A movement module that is gone by now counts as a finished turn.
    _status = modules && modules->Move && modules->Move->IsRotating() ? TaskStatus::Running : TaskStatus::Success;
    return _status;
}

}  // namespace campfire
