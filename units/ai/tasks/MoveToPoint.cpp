/*
 * Starts a walk to the claimed point through UnitWalks and polls it until the unit stops.
 */
#include "units/ai/tasks/MoveToPoint.h"

#include "units/ai/tasks/UnitWalks.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

using engine::bt::TaskStatus;

void MoveToPoint::OnStart() {
    UnitAiVariables* vars = Variables();
    if (!vars || !vars->TargetInteractionPointData) {
        _status = TaskStatus::Failure;
        return;
    }
    _status = UnitWalks::Start(*this, vars->TargetInteractionPointData->InteractPoint);
}

TaskStatus MoveToPoint::OnUpdate() {
    // A failed start must not reach Poll, which would report the standing unit as arrived.
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    _status = UnitWalks::Poll(*this);
    return _status;
}

}  // namespace campfire
