/*
 * Finds the soul's record by the unit's id and leaves pricing, crediting and particles to
 * PricedCoinReward::Pay. Each path succeeds, so a soul that pays nothing does not fail the task.
 */
#include "units/ai/tasks/rewards/GiveSoulRewards.h"

#include <string>

#include "engine/log/Log.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/PricedCoinReward.h"
#include "units/core/Unit.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

engine::bt::TaskStatus GiveSoulRewards::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context || !context->MapSoulsModel) return engine::bt::TaskStatus::Success;
    const MapSoul* soul = context->MapSoulsModel->GetSoul(unit->UniqID);
    // A missing record is logged, while a missing unit, context or model above ends quietly.
    if (!soul) {
        engine::log::Warning("REWARDS :: soul " + std::to_string(unit->UniqID) + " has no record; it pays nothing");
        return engine::bt::TaskStatus::Success;
    }
    PricedCoinReward::Pay(*context, *unit, context->MapSoulsModel->GetRewradMultiplierForSoul(*soul));
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
