/*
 * Ties name strings to the enemy, soul and battle classes, so that the two registries know those
 * classes by name. Both functions only fill the registry they are given: no component or task is
 * created here, and no state is kept between calls. Components and tasks go to separate
 * registries. Some entries also pass a ReadFields function, the others just a type and a name.
 */
#include "units/battles/BattleBindings.h"

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/bt/TaskRegistry.h"
#include "units/ai/tasks/battle/AnyEnemyAlive.h"
#include "units/ai/tasks/battle/AnySurvivorAlive.h"
#include "units/ai/tasks/battle/BattleAttack.h"
#include "units/ai/tasks/battle/BattleLookAtTarget.h"
#include "units/ai/tasks/battle/BattleMoveQueue.h"
#include "units/ai/tasks/battle/BattleStart.h"
#include "units/ai/tasks/battle/CanFight.h"
#include "units/ai/tasks/battle/CheckForNewSurvivors.h"
#include "units/ai/tasks/battle/CheckPosition.h"
#include "units/ai/tasks/battle/CheckTargetUnit.h"
#include "units/ai/tasks/battle/EffectsAttackEnd.h"
#include "units/ai/tasks/battle/EffectsAttackStart.h"
#include "units/ai/tasks/battle/EngagedInBattle.h"
#include "units/ai/tasks/battle/ExitBattle.h"
#include "units/ai/tasks/battle/NoSurvivorTarget.h"
#include "units/ai/tasks/battle/SelfDestroy.h"
#include "units/ai/tasks/battle/SelfDestroyNoAnim.h"
#include "units/ai/tasks/battle/WaitForStabQueue.h"
#include "units/ai/tasks/battle/WaitForTargetToStop.h"
#include "units/ai/tasks/rewards/GiveRewards.h"
#include "units/ai/tasks/rewards/GiveSoulRewards.h"
#include "units/enemies/StaticEnemySpawner.h"
#include "units/enemies/UnitInfoEnemy.h"
#include "units/enemies/UnitResourcesEnemy.h"
#include "units/enemies/UnitStatsEnemy.h"
#include "units/souls/DestroySoulUnit.h"
#include "units/souls/UnitInfoSoul.h"
#include "units/souls/UnitResourcesSoul.h"
#include "units/souls/UnitStatsSoul.h"

namespace campfire {

// The string is not derived from the class. Renaming a class leaves its old key in place and still
// compiles, while editing the string changes the key, so whatever refers to that key has to change
// with it.
void RegisterBattleComponents(engine::ComponentRegistry& r) {
    r.Register<UnitStatsEnemy>("UnitStatsEnemy");
    r.Register<UnitInfoEnemy>("UnitInfoEnemy");
    r.Register<UnitResourcesEnemy>("UnitResourcesEnemy");
    r.Register<UnitStatsSoul>("UnitStatsSoul");
    r.Register<UnitInfoSoul>("UnitInfoSoul");
    r.Register<UnitResourcesSoul>("UnitResourcesSoul");
    // The one component handed over with a field reader; the six above are registered by type and
    // name alone.
    r.Register<StaticEnemySpawner>("StaticEnemySpawner", &StaticEnemySpawner::ReadFields);
}

// No name occurs twice in this list, so each key belongs to one task class.
void RegisterBattleTasks(engine::bt::TaskRegistry& t) {
    // _Units/Battle
    t.Register<NoSurvivorTarget>("NoSurvivorTarget", &NoSurvivorTarget::ReadFields);
    t.Register<BattleStart>("BattleStart");
    t.Register<EngagedInBattle>("EngagedInBattle");
    t.Register<CheckForNewSurvivors>("CheckForNewSurvivors", &CheckForNewSurvivors::ReadFields);
    t.Register<CheckTargetUnit>("CheckTargetUnit");
    t.Register<CheckPosition>("CheckPosition");
    t.Register<WaitForTargetToStop>("WaitForTargetToStop");
    t.Register<WaitForStabQueue>("WaitForStabQueue");
    t.Register<BattleLookAtTarget>("BattleLookAtTarget");
    t.Register<EffectsAttackStart>("EffectsAttackStart");
    // This task, CheckForNewSurvivors and NoSurvivorTarget are the three that pass a reader. A
    // field added to another task gets none through its entry until one is passed there too.
    t.Register<BattleAttack>("BattleAttack", &BattleAttack::ReadFields);
    t.Register<EffectsAttackEnd>("EffectsAttackEnd");
    t.Register<BattleMoveQueue>("BattleMoveQueue");
    t.Register<ExitBattle>("ExitBattle");
    t.Register<SelfDestroy>("SelfDestroy");
    t.Register<SelfDestroyNoAnim>("SelfDestroyNoAnim");
    t.Register<AnyEnemyAlive>("AnyEnemyAlive");
    t.Register<AnySurvivorAlive>("AnySurvivorAlive");
    t.Register<CanFight>("CanFight");
    // _Units/Rewards
    t.Register<GiveRewards>("GiveRewards");
    t.Register<GiveSoulRewards>("GiveSoulRewards");
    // _Units/Utils
    t.Register<DestroySoulUnit>("DestroySoulUnit");
}

}  // namespace campfire
