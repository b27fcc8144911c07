/*
 * Binds the expedition's task classes to the names under which behaviour trees ask for them, and
 * gives those tasks their common way to the battle data. Tasks with tunable fields are registered
 * together with a reader that fills them; the others are registered by name alone.
 */
#include "units/ai/tasks/pickaxe/PickaxeTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/ai/tasks/pickaxe/EnemyAttack.h"
#include "units/ai/tasks/pickaxe/EnemyMoveAway.h"
#include "units/ai/tasks/pickaxe/MoveAttackQueue.h"
#include "units/ai/tasks/pickaxe/PickaxeActive.h"
#include "units/ai/tasks/pickaxe/PickaxeEnemyRage.h"
#include "units/ai/tasks/pickaxe/PickaxeEnemyReady.h"
#include "units/ai/tasks/pickaxe/PickaxeEnemyWaitForPlayer.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerGoToEnemy.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerGoToLoot.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerIdle.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerLootCollect.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerReadyToFight.h"
#include "units/ai/tasks/pickaxe/PickaxePlayerWaitForEnemy.h"
#include "units/ai/tasks/pickaxe/PlayerAttackBazooka.h"
#include "units/ai/tasks/pickaxe/PlayerAttackMelee.h"
#include "units/ai/tasks/pickaxe/PlayerAttackRanged.h"
#include "units/ai/tasks/pickaxe/PlayerHolsterWeapons.h"
#include "units/ai/tasks/pickaxe/PlayerUpdateWeapons.h"
#include "units/ai/tasks/pickaxe/WaitForAttackQueue.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

// The strings are lookup keys, so renaming a class must leave its string as it is, or trees that
// use the name no longer find the task.
void RegisterPickaxeTasks(engine::bt::TaskRegistry& t) {
    // _Units/Pickaxe
    t.Register<PickaxeActive>("PickaxeActive");
    t.Register<PickaxePlayerIdle>("PickaxePlayerIdle", &PickaxePlayerIdle::ReadFields);
    t.Register<PickaxePlayerGoToLoot>("PickaxePlayerGoToLoot", &PickaxePlayerGoToLoot::ReadFields);
    // The inherited reader takes a PickaxePlayerGoToLoot&, and a pointer to it does not convert to
    // a reader for the derived type; the lambda bridges the two.
    t.Register<PickaxePlayerGoToEnemy>("PickaxePlayerGoToEnemy",
                                       [](PickaxePlayerGoToEnemy& task, engine::bt::TaskFields& f) { PickaxePlayerGoToLoot::ReadFields(task, f); });
    t.Register<PickaxePlayerLootCollect>("PickaxePlayerLootCollect");
    t.Register<PickaxePlayerReadyToFight>("PickaxePlayerReadyToFight");
    t.Register<PickaxePlayerWaitForEnemy>("PickaxePlayerWaitForEnemy");
    t.Register<PickaxeEnemyWaitForPlayer>("PickaxeEnemyWaitForPlayer");
    t.Register<PickaxeEnemyRage>("PickaxeEnemyRage");
    t.Register<PickaxeEnemyReady>("PickaxeEnemyReady");
    t.Register<WaitForAttackQueue>("WaitForAttackQueue");
    t.Register<MoveAttackQueue>("MoveAttackQueue");
    t.Register<PlayerUpdateWeapons>("PlayerUpdateWeapons");
    t.Register<PlayerHolsterWeapons>("PlayerHolsterWeapons");
    t.Register<EnemyMoveAway>("EnemyMoveAway");
    // The attacks need no such lambda: their reader is a template over the task type, so each
    // instance already takes the exact class.
    t.Register<PlayerAttackMelee>("PlayerAttackMelee", &BasicPickaxeAttack::ReadFields<PlayerAttackMelee>);
    t.Register<PlayerAttackRanged>("PlayerAttackRanged", &BasicPickaxeAttack::ReadFields<PlayerAttackRanged>);
    t.Register<PlayerAttackBazooka>("PlayerAttackBazooka", &BasicPickaxeAttack::ReadFields<PlayerAttackBazooka>);
    t.Register<EnemyAttack>("EnemyAttack", &BasicPickaxeAttack::ReadFields<EnemyAttack>);
}

// The result points into the expedition, so callers must not delete it. The tasks here fetch it
// anew for each use and treat null as failure, which spares them from tracking when an expedition
// comes or goes.
IPickaxeBattleData* BattleDataOf(const IUnitData& task) {
    IPickaxeExpedition* expedition = ExpeditionOf(task);
    return expedition ? &expedition->BattleData() : nullptr;
}

}  // namespace campfire
