/*
 * Wires the slime waves into the game in three parts: config records and signals with their
 * commands, scene components, and tree tasks. A dispatched signal reaches its command through the
 * bindings made here, and the command then turns to a model or dispatches a further signal.
 * Components and tasks are registered under strings, which serve as their lookup names and are
 * independent of the C++ class names.
 */
#include "units/slimes/SlimesBindings.h"

#include "config/MapDataSlimesCommonJson.h"
#include "config/MapDataSlimesGenerationJson.h"
#include "core/contexts/GameBindings.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/bt/TaskRegistry.h"
#include "units/ai/tasks/slimes/AnimateSlimeDeathUnit.h"
#include "units/ai/tasks/slimes/KillSlimeUnit.h"
#include "units/ai/tasks/slimes/SlimeAttackCampfire.h"
#include "units/ai/tasks/slimes/SlimeGiveRewards.h"
#include "units/ai/tasks/slimes/SlimeMoveCloser.h"
#include "units/ai/tasks/slimes/SlimeMoveToCampfire.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/slimes/SlimesAttackFinishCommand.h"
#include "units/slimes/SlimesAttackFinishSignal.h"
#include "units/slimes/SlimesAttackStartCommand.h"
#include "units/slimes/SlimesAttackStartSignal.h"
#include "units/slimes/SlimesClaimRewardCommand.h"
#include "units/slimes/SlimesClaimRewardSignal.h"
#include "units/slimes/SlimesConfig.h"
#include "units/slimes/SlimesWaveReduceCooldownCommand.h"
#include "units/slimes/SlimesWaveReduceCooldownSignal.h"
#include "units/slimes/UnitInfoSlime.h"
#include "units/slimes/UnitResourcesSlime.h"
#include "units/slimes/UnitSlimeNinja.h"
#include "units/slimes/UnitStatsSlime.h"
#include "units/slimes/ui/SlimesAttackButton.h"
#include "units/slimes/ui/SlimesCanvas.h"
#include "units/slimes/ui/SlimesInfoPopup.h"
#include "units/slimes/ui/SlimesNotification.h"
#include "units/slimes/ui/SlimesOverlayCanvas.h"
#include "units/slimes/ui/SlimesProgressNode.h"
#include "units/slimes/ui/SlimesRewardPopup.h"
#include "units/taps/UnitTapSlime.h"

namespace campfire {

// Declares each signal and then attaches its command, so a new player action needs both lines here
// as well as its two classes.
void BindSlimes(GameBindings& b) {
    b.ConfigRecord<MapDataSlimesCommonJson>();
    b.ConfigRecord<MapDataSlimesGenerationJson>();
    b.AssetConfig<SlimesConfig>();
    b.Signal<SlimesAttackStartSignal>();
    b.Signal<SlimesAttackFinishSignal>();
    b.Signal<SlimesClaimRewardSignal>();
    b.Signal<SlimesWaveReduceCooldownSignal>();
    // Each of the four wave signals has a single command, so InSequence has no order to settle; it
    // starts to matter once a second command joins a chain.
    b.Commands<SlimesAttackStartSignal, SlimesAttackStartCommand>().InSequence();
    b.Commands<SlimesAttackFinishSignal, SlimesAttackFinishCommand>().InSequence();
    // An accepted claim dispatches ShowGachaLootBoxSignal from inside this command, which is why
    // that signal is declared below although nothing here is bound to it.
    b.Commands<SlimesClaimRewardSignal, SlimesClaimRewardCommand>().InSequence();
    b.Commands<SlimesWaveReduceCooldownSignal, SlimesWaveReduceCooldownCommand>().InSequence();
    // The gear gacha binds the command that opens the box.
    b.Signal<ShowGachaLootBoxSignal>();
}

void RegisterSlimesComponents(engine::ComponentRegistry& r) {
    // The reader passed along fills the authored fields, such as _zoneID and _spawnPoints. A field
    // added to the class keeps its default until ReadFields reads it too.
    r.Register<SlimeSpawnZone>("SlimeSpawnZone", &SlimeSpawnZone::ReadFields);
    r.Register<SlimePortal>("SlimePortal", &SlimePortal::ReadFields);
    // Registered without a reader, like the info and resources components below: no field reader
    // of their own is passed for these three.
    r.Register<UnitStatsSlime>("UnitStatsSlime");
    r.Register<UnitInfoSlime>("UnitInfoSlime");
    r.Register<UnitResourcesSlime>("UnitResourcesSlime");
    r.Register<UnitSlimeNinja>("UnitSlimeNinja", &UnitSlimeNinja::ReadFields);
    r.Register<UnitTapSlime>("UnitTapSlime", &UnitTapSlime::ReadFields);
    // The HUD and the popups.
    r.Register<SlimesAttackButton>("SlimesAttackButton", &SlimesAttackButton::ReadFields);
    r.Register<SlimesCanvas>("SlimesCanvas", &SlimesCanvas::ReadFields);
    r.Register<SlimesOverlayCanvas>("SlimesOverlayCanvas", &SlimesOverlayCanvas::ReadFields);
    r.Register<SlimesNotification>("SlimesNotification", &SlimesNotification::ReadFields);
    r.Register<SlimesProgressNode>("SlimesProgressNode", &SlimesProgressNode::ReadFields);
    r.Register<SlimesInfoPopup>("SlimesInfoPopup", &SlimesInfoPopup::ReadFields);
    r.Register<SlimesRewardPopup>("SlimesRewardPopup", &SlimesRewardPopup::ReadFields);
}

// Tasks are registered by name alone, with no reader. Renaming a class leaves its string as it is,
// while changing the string changes the name the task is found by.
void RegisterSlimeTasks(engine::bt::TaskRegistry& t) {
    // _Units/Slime
    t.Register<SlimeMoveToCampfire>("SlimeMoveToCampfire");
    t.Register<SlimeMoveCloser>("SlimeMoveCloser");
    t.Register<SlimeAttackCampfire>("SlimeAttackCampfire");
    t.Register<AnimateSlimeDeathUnit>("AnimateSlimeDeathUnit");
    t.Register<KillSlimeUnit>("KillSlimeUnit");
    t.Register<SlimeGiveRewards>("SlimeGiveRewards");
}

}  // namespace campfire
