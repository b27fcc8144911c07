/*
 * Points the unit's moving target at the transform of the mobile deposit it heads for, and fails
 * when the target is not one.
 */
#include "units/ai/tasks/gathering/GetMobileResourceTransform.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"
#include "world/deposits/MobileResourceDeposit.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus GetMobileResourceTransform::OnUpdate() {
    MobileResourceDeposit* view = GatheringTargets::MobileDeposit(*this);
    UnitAiVariables* vars = Variables();
    if (!view || !vars) return TaskStatus::Failure;
    // Keeps an address, not a position, so readers such as PacifyMobileResource get the place at
    // the time they look; the pointer is good only while that transform lives.
    vars->TargetTransfrom = &view->TargetTransform();
    return TaskStatus::Success;
}

}  // namespace campfire
