/*
 * Reports the boss ready to the battle data and succeeds in the same update; the waiting is left
 * to other tasks.
 */
#include "units/ai/tasks/pickaxe/PickaxeEnemyReady.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus PickaxeEnemyReady::OnUpdate() {
    IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    battle->EnemyReady();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
