/*
 * Resets the hero's animation once, then polls the fight step until the duel is under way.
 */
#include "units/ai/tasks/pickaxe/PickaxePlayerWaitForEnemy.h"

#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

void PickaxePlayerWaitForEnemy::OnStart() {
    if (UnitControllers* modules = Controllers(); modules && modules->Animate) modules->Animate->SetState(eAnimState::Reset);
}

engine::bt::TaskStatus PickaxePlayerWaitForEnemy::OnUpdate() {
    const IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!battle) return engine::bt::TaskStatus::Failure;
    // Every step ordered before FightActive keeps the hero waiting, including those in which the
    // boss has already stopped waiting for him.
    return battle->FightStep() < ePickaxeFightStep::FightActive ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace campfire
