/*
 * OnStart looks the battles model up and OnUpdate works with the stored pointer, so OnStart has to
 * run first.
 */
#include "units/ai/tasks/battle/BattleStart.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

void BattleStart::OnStart() { _battles = BattleUnits::Battles(*this, "BattleStart"); }

engine::bt::TaskStatus BattleStart::OnUpdate() {
    UnitAiVariables* vars = Variables();
    if (!vars || !vars->BattleTarget || !_battles || !GetUnit()) return engine::bt::TaskStatus::Failure;
    // The result is dropped: the call is made for opening or joining the battle.
    _battles->GetBattleController(GetUnit(), vars->BattleTarget);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
