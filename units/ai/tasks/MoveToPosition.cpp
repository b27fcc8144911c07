/*
 * Starts a shared walk to TargetPosition, then polls it until movement ends.
 */
#include "units/ai/tasks/MoveToPosition.h"

#include "units/ai/tasks/UnitWalks.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

using engine::bt::TaskStatus;

void MoveToPosition::OnStart() {
    UnitAiVariables* vars = Variables();
    _status = vars ? UnitWalks::Start(*this, vars->TargetPosition) : TaskStatus::Failure;
}

TaskStatus MoveToPosition::OnUpdate() {
    // Poll would take a unit that never set off for one that arrived.
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    _status = UnitWalks::Poll(*this);
    return _status;
}

}  // namespace campfire
