/*
 * Compares the assigned resource with Undefined; a unit without an Info module also reads as
 * Undefined and so fails.
 */
#include "units/ai/tasks/gathering/HasAssignment.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"

namespace campfire {

engine::bt::TaskStatus HasAssignment::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    return GatheringTargets::AssignedResource(*this) != eResourceItem::Undefined ? S : F;
}

}  // namespace campfire
