/*
 * Weighs the unit's capacity stat against the number of resources it carries.
 */
#include "units/ai/tasks/gathering/HasFreeSpace.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"

namespace campfire {

engine::bt::TaskStatus HasFreeSpace::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    // Strictly greater: with a capacity of 5, a load of 4 has room and a load of 5 has none.
    return GatheringTargets::StatCurrent(*this, eUnitStats::Capacity) > static_cast<float>(GatheringTargets::CarriedCount(*this)) ? S : F;
}

}  // namespace campfire
