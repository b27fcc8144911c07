/*
 * Polls the fight step and stays Running through WaitingForPlayer and every step ordered before
 * it, so the order of ePickaxeFightStep matters here.
 */
#include "units/ai/tasks/pickaxe/PickaxeEnemyWaitForPlayer.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus PickaxeEnemyWaitForPlayer::OnUpdate() {
    const IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    return battle->FightStep() <= ePickaxeFightStep::WaitingForPlayer ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
