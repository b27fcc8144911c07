/*
 * Asks the target deposit's record for stock of the assigned resource; a target without a view or
 * record fails like an exhausted one.
 */
#include "units/ai/tasks/gathering/CheckDepositAlive.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

engine::bt::TaskStatus CheckDepositAlive::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    BasicResourceDeposit* view = GatheringTargets::DepositView(*this);
    MapDeposit* record = view ? view->DepositData() : nullptr;
    // The assignment is read anew on each update, so a change counts at once.
    return record && record->HasResourcesLeft(GatheringTargets::AssignedResource(*this)) ? S : F;
}

}  // namespace campfire
