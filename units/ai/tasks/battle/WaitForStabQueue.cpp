/*
 * Compares the ID of the battle's active unit with the unit's own each time it is updated.
 */
#include "units/ai/tasks/battle/WaitForStabQueue.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"

namespace campfire {

engine::bt::TaskStatus WaitForStabQueue::OnUpdate() {
    BattleController* battle = BattleUnits::Battle(*this);
    Unit* unit = GetUnit();
    if (!battle || !unit) return engine::bt::TaskStatus::Failure;
    // Tested before the turn, so a unit does not go on waiting for its turn in a fight that is
    // over.
    if (!battle->IsBattleActive()) {
        if (MapBattlesModel* battles = BattleUnits::Battles(*this, "WaitForStabQueue")) battles->StopBattle(battle);
        return engine::bt::TaskStatus::Failure;
    }
    return battle->CurrentActiveUnitID() == unit->UniqID ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace campfire
