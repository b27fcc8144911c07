/*
 * Tells the game what the units bring: models and a save record for its context, component types
 * for templates and scenes, and task types for behaviour trees. BindUnits does the first two in
 * one call, then hands over to the slimes' own bindings. The component types have a function of
 * their own, so a rig can build units without a game context. The tasks take another way:
 * UnitBehaviourTrees, bound here as a model, calls RegisterUnitTasks from its constructor to fill
 * its own registry.
 */
#include "units/UnitsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/bt/TaskRegistry.h"
#include "units/battles/BattleBindings.h"
#include "units/battles/MapBattlesModel.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/ai/tasks/GetRandomPositionInRange.h"
#include "units/ai/tasks/HideHealthbar.h"
#include "units/ai/tasks/HideHighlight.h"
#include "units/ai/tasks/HideTools.h"
#include "units/ai/tasks/LookAtPoint.h"
#include "units/ai/tasks/MoveToPoint.h"
#include "units/ai/tasks/MoveToPosition.h"
#include "units/ai/tasks/MoveToTransformRepeat.h"
#include "units/ai/tasks/PlayEmoji.h"
#include "units/ai/tasks/SetAnimation.h"
#include "units/ai/tasks/SetRandomAnimation.h"
#include "units/ai/tasks/ShowHealthbar.h"
#include "units/ai/tasks/ShowHighlight.h"
#include "units/ai/tasks/StopMovement.h"
#include "units/ai/tasks/WaitFrame.h"
#include "units/ai/tasks/campfire/CampfireTasks.h"
#include "units/ai/tasks/gathering/GatheringTasks.h"
#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/AnimatorControllers.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitModules.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/debug/UnitsDebugSpawn.h"
#include "units/deposits/UnitDepositComponents.h"
#include "units/healthbars/HealthbarEnemyController.h"
#include "units/healthbars/HealthbarSlimeController.h"
#include "units/healthbars/HealthbarSurvivorController.h"
#include "units/healthbars/UnitHealthbarEnemy.h"
#include "units/healthbars/UnitHealthbarEnemyPickaxe.h"
#include "units/healthbars/UnitHealthbarSlime.h"
#include "units/icons/UISpeedUpProcessing.h"
#include "units/icons/UIUnitBubble.h"
#include "units/objects/UnitObjectsConfig.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "units/slimes/SlimesBindings.h"
#include "units/taps/UnitSoulTap.h"
#include "units/taps/UnitTapSlime.h"

namespace campfire {

void BindUnits(GameBindings& b, engine::ComponentRegistry& r) {
    b.SaveRecord<MapSlimesModelSave>(8);

    // Models, in the game context's order.
    b.Model<MapSlimesModel>();   // 10
    b.Model<MapBattlesModel>();  // 16
    b.Model<UnitsModel>();       // 17
    // A unit's brain asks the injector for this library when it is injected and loads its tree
    // from it, so the library has to be bound before the first unit gets its brain.
    b.Model<UnitBehaviourTrees>();
#ifdef CAMPFIRE_DEBUG_TOOLS
    // Bound only where CAMPFIRE_DEBUG_TOOLS is defined, so code that asks for it needs the same
    // guard or has to cope with its absence.
    b.Model<UnitsDebugSpawn>();
#endif
    b.Model<AnimatorControllers>();
    b.AssetConfig<UnitObjectsConfig>();

    // The slimes' component types come in through this call too; BindSlimes below gets only the
    // bindings and has no registry to put them in.
    RegisterUnitsComponents(r);
    BindSlimes(b);
}

// Each entry ties a name to a C++ type and, where one is given, to the function that reads its
// authored fields. Templates and scenes are written with these names, so renaming one here means
// changing the content with it.
void RegisterUnitsComponents(engine::ComponentRegistry& r) {
    r.Register<Unit>("Unit", &Unit::ReadFields);
    Unit::RegisterTemplateCheck(r);
    r.Register<UnitMove>("UnitMove", &UnitMove::ReadFields);
    // A figure's animator; "controller" names its document under content/Animators, given to it
    // by the unit's animation module.
    r.Register<engine::anim::Animator>("Animator", [](engine::anim::Animator& a, const engine::ComponentFields& f) {
        f.Read("controller", a.controllerName);
        f.Read("speed", a.speed);
    });
    r.Register<AnimationsTrigger>("AnimationsTrigger");
    r.Register<UnitAnimate>("UnitAnimate", &UnitAnimate::ReadFields);
    r.Register<UnitStats>("UnitStats");
    r.Register<UnitStatsManual>("UnitStatsManual", &UnitStatsManual::ReadFields);
    r.Register<UnitObjects>("UnitObjects", &UnitObjects::ReadFields);
    r.Register<UnitResources>("UnitResources");
    r.Register<UnitResourcesSurvivor>("UnitResourcesSurvivor", &UnitResourcesSurvivor::ReadFields);
    r.Register<UnitEmoji>("UnitEmoji", &UnitEmoji::ReadFields);
    r.Register<UnitInfo>("UnitInfo");
    r.Register<UnitInteractions>("UnitInteractions", &UnitInteractions::ReadFields);
    r.Register<UnitHealthbar>("UnitHealthbar");
    r.Register<UnitHealthbarEmpty>("UnitHealthbarEmpty");
    r.Register<UnitHealthbarEnemy>("UnitHealthbarEnemy", &UnitHealthbarEnemy::ReadFields);
    r.Register<UnitHealthbarEnemyPickaxe>("UnitHealthbarEnemyPickaxe", &UnitHealthbarEnemyPickaxe::ReadFields);
    r.Register<UnitHealthbarSlime>("UnitHealthbarSlime", &UnitHealthbarSlime::ReadFields);
    r.Register<UnitAudio>("UnitAudio", &UnitAudio::ReadFields);
    // Its reader takes just the tree's name. The document is loaded when the brain is injected, so
    // a wrong name passes here and shows up there as a warning, with the unit left idle.
    r.Register<UnitBehaviorTree>("UnitBehaviorTree", &UnitBehaviorTree::ReadFields);

    r.Register<UnitSoulTap>("UnitSoulTap");
    // Bars, labels and widgets over units.
    r.Register<HealthbarController>("HealthbarController", &HealthbarController::ReadFields);
    // This type is read with its base's reader. The lambda takes the derived type, as the entry's
    // type asks, and passes it on as a HealthbarController, so both accept the same authored
    // fields; the slime entry below does likewise.
    r.Register<HealthbarEnemyController>("HealthbarEnemyController",
                                         [](HealthbarEnemyController& c, const engine::ComponentFields& f) { HealthbarController::ReadFields(c, f); });
    r.Register<HealthbarSlimeController>("HealthbarSlimeController",
                                         [](HealthbarSlimeController& c, const engine::ComponentFields& f) { HealthbarController::ReadFields(c, f); });
    r.Register<HealthbarSurvivorController>("HealthbarSurvivorController", &HealthbarSurvivorController::ReadFields);
    r.Register<UIIcon>("UIIcon", &UIIcon::ReadFields);
    r.Register<UIBaseProcessing>("UIBaseProcessing", &UIBaseProcessing::ReadFields);
    r.Register<UISpeedUpProcessing>("UISpeedUpProcessing", &UISpeedUpProcessing::ReadFields);
    r.Register<UIUnitBubble>("UIUnitBubble", &UIUnitBubble::ReadFields);
    RegisterUnitDepositComponents(r);
    RegisterBattleComponents(r);
    RegisterSlimesComponents(r);
}

// Runs from the UnitBehaviourTrees constructor that takes an injector; a library made from bare
// assets stays empty until its rig calls this. Tree documents refer to tasks by these names. The
// groups called further down add their own tasks, so one that belongs to a group is not listed
// here as well.
void RegisterUnitTasks(engine::bt::TaskRegistry& t) {
    // _Units/Move
    t.Register<LookAtPoint>("LookAtPoint");
    t.Register<MoveToPoint>("MoveToPoint");
    t.Register<MoveToPosition>("MoveToPosition");
    t.Register<MoveToTransformRepeat>("MoveToTransformRepeat", &MoveToTransformRepeat::ReadFields);
    t.Register<StopMovement>("StopMovement");
    // _Units/Patrol
    t.Register<GetRandomPositionInRange>("GetRandomPositionInRange");
    // _Units/Utils
    t.Register<SetAnimation>("SetAnimation", &SetAnimation::ReadFields);
    t.Register<SetRandomAnimation>("SetRandomAnimation", &SetRandomAnimation::ReadFields);
    t.Register<PlayEmoji>("PlayEmoji", &PlayEmoji::ReadFields);
    t.Register<ShowHighlight>("ShowHighlight", &ShowHighlight::ReadFields);
    t.Register<HideHighlight>("HideHighlight", &HideHighlight::ReadFields);
    t.Register<ShowHealthbar>("ShowHealthbar");
    t.Register<HideHealthbar>("HideHealthbar");
    t.Register<HideTools>("HideTools");
    // Common/Utils
    t.Register<WaitFrame>("WaitFrame", &WaitFrame::ReadFields);
    RegisterCampfireTasks(t);
    // The haul
    GatheringTasks::Register(t);
    RegisterBattleTasks(t);
    // Conditions go into the same registry as actions, since to the tree both are tasks.
    RegisterPickaxeConditions(t);
    RegisterPickaxeTasks(t);
    RegisterSlimeTasks(t);
}

}  // namespace campfire
