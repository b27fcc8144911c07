/*
 * Searches the target deposit's item list for the assigned resource, without asking how much stock
 * is left.
 */
#include "units/ai/tasks/gathering/CheckCorrectAssignment.h"

#include <algorithm>

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

engine::bt::TaskStatus CheckCorrectAssignment::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    BasicResourceDeposit* view = GatheringTargets::DepositView(*this);
    MapDeposit* record = view ? view->DepositData() : nullptr;
    // A target without a deposit view or record counts as a wrong assignment, and so does an empty
    // item list below.
    if (!record) return F;
    const auto& items = record->ResourceItems();
    return std::find(items.begin(), items.end(), GatheringTargets::AssignedResource(*this)) != items.end() ? S : F;
}

}  // namespace campfire
