/*
 * A missing target or missing variables fail the task, while a missing movement module only skips
 * the turn and still succeeds.
 */
#include "units/ai/tasks/battle/BattleLookAtTarget.h"

#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"

namespace campfire {

engine::bt::TaskStatus BattleLookAtTarget::OnUpdate() {
    const UnitAiVariables* vars = Variables();
    if (!vars || !vars->BattleTarget) return engine::bt::TaskStatus::Failure;
    if (UnitControllers* modules = Controllers(); modules && modules->Move)
        modules->Move->LookSmoothTime(vars->BattleTarget->Position(), kTurnTime);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
