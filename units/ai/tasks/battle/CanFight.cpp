/*
 * Asks about the task's own unit; a missing unit or missing stats fail it.
 */
#include "units/ai/tasks/battle/CanFight.h"

#include "units/ai/tasks/battle/BattleUnits.h"

namespace campfire {

engine::bt::TaskStatus CanFight::OnUpdate() {
    return BattleUnits::HasHealth(GetUnit()) ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire
