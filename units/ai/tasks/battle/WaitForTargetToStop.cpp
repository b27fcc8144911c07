/*
 * Asks the target's movement module anew on each update; battle and target are tested again too,
 * so a wait ends in Failure if either is lost.
 */
#include "units/ai/tasks/battle/WaitForTargetToStop.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"

namespace campfire {

engine::bt::TaskStatus WaitForTargetToStop::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    const UnitAiVariables* vars = Variables();
    if (!battle || !battle->IsBattleActive() || !vars || !vars->BattleTarget) return engine::bt::TaskStatus::Failure;
    const UnitMove* move = vars->BattleTarget->Controllers().Move;
    // A target without a movement module counts as standing.
    return move && move->IsMoving() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
