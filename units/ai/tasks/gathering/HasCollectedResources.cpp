/*
 * Needs both a positive count and a known resource, so a count whose resource is Undefined reads
 * as carrying nothing.
 */
#include "units/ai/tasks/gathering/HasCollectedResources.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"

namespace campfire {

engine::bt::TaskStatus HasCollectedResources::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    return GatheringTargets::CarriedCount(*this) > 0 && GatheringTargets::CarriedResource(*this) != eResourceItem::Undefined ? S : F;
}

}  // namespace campfire
