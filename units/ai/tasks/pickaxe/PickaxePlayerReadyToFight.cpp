/*
 * Reports the hero ready to the battle data and succeeds in the same update; waiting for the boss
 * is a separate task.
 */
#include "units/ai/tasks/pickaxe/PickaxePlayerReadyToFight.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus PickaxePlayerReadyToFight::OnUpdate() {
    IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    battle->PlayerReady();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
