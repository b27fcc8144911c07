/*
 * Advances the attack queue in the expedition's battle data and succeeds within the same update,
 * so it never holds up the tree.
 */
#include "units/ai/tasks/pickaxe/MoveAttackQueue.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus MoveAttackQueue::OnUpdate() {
    IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    battle->MoveQueueForward();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
