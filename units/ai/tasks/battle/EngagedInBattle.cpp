/*
 * Tests the battle stored in the unit's variables and tidies up after one that has ended.
 */
#include "units/ai/tasks/battle/EngagedInBattle.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus EngagedInBattle::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    if (!battle) return engine::bt::TaskStatus::Failure;
    if (battle->IsBattleActive()) return engine::bt::TaskStatus::Success;
    if (MapBattlesModel* battles = BattleUnits::Battles(*this, "EngagedInBattle")) battles->CheckBattle(battle);
    // Cleared after CheckBattle has had the pointer; from then on the unit has no battle and the
    // next call fails at the first test.
    if (UnitAiVariables* vars = Variables()) vars->BattleController = nullptr;
    return engine::bt::TaskStatus::Failure;
}

}  // namespace campfire
