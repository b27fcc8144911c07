/*
 * Asks the deposits model for a deposit of the unit's assigned resource and succeeds when it gets
 * none.
 */
#include "units/ai/tasks/gathering/IsNoResourcesOnMap.h"

#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "world/deposits/MapDepositesModel.h"

namespace campfire {

engine::bt::TaskStatus IsNoResourcesOnMap::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    UnitAiContext* context = Context();
    // Without a model no deposit can be found, so this counts as an empty map.
    if (!context || !context->MapDepositesModel) return S;
    return context->MapDepositesModel->GetDeposit(GatheringTargets::AssignedResource(*this)) == nullptr ? S : F;
}

}  // namespace campfire
