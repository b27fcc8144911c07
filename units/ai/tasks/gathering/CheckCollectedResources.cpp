/*
 * Compares the carried resource with the assigned one on each update; an Undefined load passes
 * whatever the assignment is.
 */
#include "units/ai/tasks/gathering/CheckCollectedResources.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"

namespace campfire {

engine::bt::TaskStatus CheckCollectedResources::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    const eResourceItem carried = GatheringTargets::CarriedResource(*this);
    return carried == eResourceItem::Undefined || carried == GatheringTargets::AssignedResource(*this) ? S : F;
}

}  // namespace campfire
