/*
 * Takes the unit out of its fight in steps: health bar, target, stand point, then the battle
 * itself. It succeeds on every path, and a unit outside a battle still loses its target and stand
 * point.
 */
#include "units/ai/tasks/battle/ExitBattle.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"

namespace campfire {

engine::bt::TaskStatus ExitBattle::OnUpdate() {
    Unit* unit = GetUnit();
    UnitAiVariables* vars = Variables();
    if (!unit || !vars) return engine::bt::TaskStatus::Success;
    auto& modules = unit->Controllers();
    if (modules.Stats && modules.Stats->HasMaxHealth() && modules.Healthbar) modules.Healthbar->HideHealth();
    vars->BattleTarget = nullptr;
    // The stand point by the opponent goes back with the fight; a pooled enemy keeps its claims.
    if (vars->TargetInteractionPointData) {
        vars->TargetInteractionPointData->Release();
        vars->TargetInteractionPointData.reset();
    }
    // The local copy serves CheckBattle whatever leaving does to the variable.
    if (BattleController* battle = vars->BattleController) {
        battle->ExitBattle(unit);
        // Checked only after the unit has left, so the sides are judged without it.
        if (MapBattlesModel* battles = BattleUnits::Battles(*this, "ExitBattle")) battles->CheckBattle(battle);
    }
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
