/*
 * Takes mobility from the deposit's record, whereas GatheringTargets::MobileDeposit goes by the
 * type of the view; no target or no record counts as not mobile.
 */
#include "units/ai/tasks/gathering/IsResourceMobile.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

engine::bt::TaskStatus IsResourceMobile::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    BasicResourceDeposit* view = GatheringTargets::DepositView(*this);
    MapDeposit* record = view ? view->DepositData() : nullptr;
    return record && record->IsMobile() ? S : F;
}

}  // namespace campfire
