/*
 * Drops a target that has lost its health or left the battle, and asks the battle for another only
 * then, so a good target is kept from turn to turn. GetNextTarget's answer is stored untested, and
 * Success does not vouch for it.
 */
#include "units/ai/tasks/battle/CheckTargetUnit.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus CheckTargetUnit::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    UnitAiVariables* vars = Variables();
    if (!battle || !battle->IsBattleActive() || !vars) return engine::bt::TaskStatus::Failure;
    if (vars->BattleTarget && (!BattleUnits::HasHealth(vars->BattleTarget) || !battle->HasUnit(vars->BattleTarget)))
        vars->BattleTarget = nullptr;
    if (!vars->BattleTarget) vars->BattleTarget = battle->GetNextTarget(GetUnit());
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
