#include "units/ai/tasks/battle/BattleMoveQueue.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus BattleMoveQueue::OnUpdate() {
    // Only a battle member with a target has a turn to pass.
    const UnitAiVariables* vars = Variables();
    if (BattleController* battle = BattleUnits::Battle(*this); battle && vars && vars->BattleTarget) battle->MoveQueueForward();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
