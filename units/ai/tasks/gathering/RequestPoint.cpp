/*
 * Claims a stand point at the current target when the task starts, and the update repeats the
 * verdict. The target has to be set before this task runs.
 */
#include "units/ai/tasks/gathering/RequestPoint.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "world/interactions/IInteractable.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

using engine::bt::TaskStatus;

void RequestPoint::OnStart() {
    _status = TaskStatus::Failure;
    UnitAiVariables* vars = Variables();
    if (!vars) return;
    // Comes before the target is checked, so a failed request leaves the unit with no point rather
    // than with one at an earlier target.
    GatheringTargets::ReleaseHeldPoint(*vars);
    if (!vars->TargetInteractable) return;
    InteractionPoints* points = vars->TargetInteractable->GetInteractionPoints();
    campfire::Unit* unit = GetUnit();
    if (!points || !unit) return;
    if (auto point = points->RequestInteractionPoint(unit->Position())) {
        vars->TargetInteractionPointData = *point;
        _status = TaskStatus::Success;
    }
}

TaskStatus RequestPoint::OnUpdate() {
    return _status;
}

}  // namespace campfire
