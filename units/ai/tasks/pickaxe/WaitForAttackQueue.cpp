/*
 * Asks the battle data on each update whose turn it is and succeeds once the attacking unit is
 * this one.
 */
#include "units/ai/tasks/pickaxe/WaitForAttackQueue.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus WaitForAttackQueue::OnUpdate() {
    const IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    return battle->AttackingUnit() == GetUnit() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace campfire
