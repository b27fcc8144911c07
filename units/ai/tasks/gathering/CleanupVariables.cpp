/*
 * Clears the target and releases the held point once, in OnStart; the update just reports success,
 * even for a unit without variables.
 */
#include "units/ai/tasks/gathering/CleanupVariables.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

using engine::bt::TaskStatus;

void CleanupVariables::OnStart() {
    UnitAiVariables* vars = Variables();
    if (!vars) return;
    vars->TargetInteractable = nullptr;
    GatheringTargets::ReleaseHeldPoint(*vars);
}

TaskStatus CleanupVariables::OnUpdate() {
    return TaskStatus::Success;
}

}  // namespace campfire
