/*
 * Takes the unit's UniqID as its eSlimeType, looks up that kind's multiplier and lets
 * PricedCoinReward::Pay do the rest. It succeeds even when nothing is paid.
 */
#include "units/ai/tasks/slimes/SlimeGiveRewards.h"

#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/PricedCoinReward.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

engine::bt::TaskStatus SlimeGiveRewards::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context || !context->MapSlimesModel) return engine::bt::TaskStatus::Success;
    PricedCoinReward::Pay(*context, *unit, context->MapSlimesModel->GetRewardMultiplier(static_cast<eSlimeType>(unit->UniqID)));
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
