/*
 * Passes the unit to the target deposit on each update and succeeds at once; it fails when the
 * target is not a resource deposit.
 */
#include "units/ai/tasks/gathering/InteractWithResource.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/Unit.h"
#include "world/deposits/BasicResourceDeposit.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus InteractWithResource::OnUpdate() {
    BasicResourceDeposit* view = GatheringTargets::DepositView(*this);
    if (!view) return TaskStatus::Failure;
    view->OnInteractedBy(GetUnit());
    return TaskStatus::Success;
}

}  // namespace campfire
