/*
 * Succeeds while the unit's variables hold interaction point data, which RequestPoint fills and
 * GatheringTargets::ReleaseHeldPoint clears; without variables it fails.
 */
#include "units/ai/tasks/gathering/HasAssignedPoint.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus HasAssignedPoint::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    UnitAiVariables* vars = Variables();
    return vars && vars->TargetInteractionPointData ? S : F;
}

}  // namespace campfire
