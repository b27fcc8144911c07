#include "units/UnitsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/battles/MapBattlesModel.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/AnimatorControllers.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitModules.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/deposits/UnitDepositComponents.h"
#include "units/objects/UnitObjectsConfig.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "units/taps/UnitTapSlime.h"

namespace campfire {

void BindUnits(GameBindings& b, engine::ComponentRegistry& r) {
    b.SaveRecord<MapSlimesModelSave>(8);

    // Models, in the game context's order.
    b.Model<MapSlimesModel>();   // 10
    b.Model<MapBattlesModel>();  // 16
    b.Model<UnitsModel>();       // 17
    b.Model<UnitBehaviourTrees>();
    b.Model<AnimatorControllers>();
    b.AssetConfig<UnitObjectsConfig>();

    RegisterUnitsComponents(r);
}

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
    r.Register<UnitEmoji>("UnitEmoji", &UnitEmoji::ReadFields);
    r.Register<UnitInfo>("UnitInfo");
    r.Register<UnitInteractions>("UnitInteractions", &UnitInteractions::ReadFields);
    r.Register<UnitHealthbar>("UnitHealthbar");
    r.Register<UnitHealthbarEmpty>("UnitHealthbarEmpty");
    r.Register<UnitAudio>("UnitAudio", &UnitAudio::ReadFields);
    r.Register<UnitBehaviorTree>("UnitBehaviorTree", &UnitBehaviorTree::ReadFields);
    r.Register<UnitTapSlime>("UnitTapSlime");
    r.Register<UnitSoulTap>("UnitSoulTap");
    RegisterUnitDepositComponents(r);
}

}  // namespace campfire
