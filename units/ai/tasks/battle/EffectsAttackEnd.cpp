/*
 * Runs the unit's AfterAttack effects and turns a FailNode result into Failure; any other result
 * succeeds, as does a unit without variables.
 */
#include "units/ai/tasks/battle/EffectsAttackEnd.h"

#include "units/battles/BattleEffects.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus EffectsAttackEnd::OnUpdate() {
    UnitAiVariables* vars = Variables();
    if (!vars) return engine::bt::TaskStatus::Success;
    return BattleEffects::Trigger(vars->Effects, BattleEffects::Point::AfterAttack) == eEffectResult::FailNode
               ? engine::bt::TaskStatus::Failure
               : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
