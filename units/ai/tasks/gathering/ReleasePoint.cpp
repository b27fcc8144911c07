/*
 * Empties the unit's stand point slot through ReleaseHeldPoint and succeeds even when no point was
 * held.
 */
#include "units/ai/tasks/gathering/ReleasePoint.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus ReleasePoint::OnUpdate() {
    if (UnitAiVariables* vars = Variables()) GatheringTargets::ReleaseHeldPoint(*vars);
    return TaskStatus::Success;
}

}  // namespace campfire
