/*
 * Registers the expedition, its gear and its loot boxes with the game in one call: saved records,
 * configs, models, signals with their commands, start steps and component types. At run time a
 * dispatched signal leads to the commands bound to it here, while templates and scenes reach the
 * component types by the names given here. Other features mostly meet this one through the
 * interfaces bound here or by looking up its models, so a binding taken out can change behaviour
 * far from this folder.
 */
#include "pickaxe/PickaxeBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "pickaxe/PickaxeActivity.h"
#include "pickaxe/PickaxeExpedition.h"
#include "pickaxe/PickaxeMode.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeBossDefeatCommand.h"
#include "pickaxe/commands/PickaxeBossUpdateSignal.h"
#include "pickaxe/commands/PickaxeBossVictoryCommand.h"
#include "pickaxe/commands/PickaxeEquipItemCommand.h"
#include "pickaxe/commands/PickaxeReduceUpgradeTimeCommand.h"
#include "pickaxe/commands/PickaxeReduceUpgradeTimeSignal.h"
#include "pickaxe/commands/PickaxeSellItemCommand.h"
#include "pickaxe/commands/PickaxeSellItemSignal.h"
#include "pickaxe/commands/PickaxeSkipBossCooldownCommand.h"
#include "pickaxe/commands/PickaxeSkipBossCooldownSignal.h"
#include "pickaxe/commands/PickaxeSkipUpgradeCommand.h"
#include "pickaxe/commands/PickaxeSkipUpgradeSignal.h"
#include "pickaxe/commands/PickaxeStartBossFightCommand.h"
#include "pickaxe/commands/PickaxeStartBossFightSignal.h"
#include "pickaxe/commands/PickaxeStartLootCommand.h"
#include "pickaxe/commands/PickaxeStartLootSignal.h"
#include "pickaxe/commands/PickaxeStartUpgradeCommand.h"
#include "pickaxe/commands/PickaxeStartUpgradeSignal.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/commands/PickaxeBossDefeatSignal.h"
#include "pickaxe/commands/PickaxeBossVictorySignal.h"
#include "pickaxe/commands/PickaxeLootRewardCommand.h"
#include "pickaxe/commands/PickaxeLootRewardSignal.h"
#include "pickaxe/commands/PickaxeStartIdleCommand.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "pickaxe/debug/PickaxeDebugComponents.h"
#include "pickaxe/units/PickaxeUnitComponents.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GearCraftingEffects.h"
#include "pickaxe/gacha/GearSalesRevenues.h"
#include "pickaxe/gacha/SurvivorGearBonuses.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "config/AssetsConfig.h"
#include "config/GachaItemBenefitJson.h"
#include "config/GachaItemBenefitsConfig.h"
#include "config/GachaItemJson.h"
#include "config/GachaItemsRarityJson.h"
#include "config/PickaxeLootBaseJson.h"
#include "config/PickaxeLootGenerationJson.h"
#include "config/PickaxePickDropChancesJson.h"
#include "config/PickaxePickUpgradesJson.h"
#include "pickaxe/renderers/GachaItemsConfig.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"
#include "pickaxe/renderers/SpawnGachaRendererCommand.h"
#include "pickaxe/renderers/SpawnLootboxRendererCommand.h"
#include "config/GachaLootBoxJson.h"
#include "config/ShopLootBoxJson.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "pickaxe/gacha/GachaItemUI.h"
#include "pickaxe/gacha/GachaLootBoxItemUI.h"
#include "pickaxe/gacha/ui/GachaUiComponents.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/lootboxes/LootBoxRender.h"
#include "pickaxe/lootboxes/LootBoxRenderController.h"
#include "pickaxe/lootboxes/LootBoxesConfig.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "pickaxe/lootboxes/ShowGachaLootBoxCommand.h"
#include "pickaxe/lootboxes/ShowGachaLootBoxRenderSignal.h"
#include "pickaxe/mode/ChangeSoundThemeToIdle.h"
#include "pickaxe/mode/ChangeSoundThemeToPickaxe.h"
#include "pickaxe/mode/EnterPickaxeModeCommand.h"
#include "pickaxe/mode/ExitPickaxeModeCommand.h"
#include "pickaxe/mode/LoadPickaxeMapCommand.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "pickaxe/hud/PickaxeCanvas.h"
#include "pickaxe/hud/PickaxeHUDBoss.h"
#include "pickaxe/hud/PickaxeNotificationChecker.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "pickaxe/hud/RarityDropLine.h"
#include "pickaxe/hud/StatInfoLine.h"
#include "pickaxe/popups/PickaxeBossDefeatPopup.h"
#include "pickaxe/popups/PickaxeBossPopup.h"
#include "pickaxe/popups/PickaxeBossVictoryPopup.h"
#include "pickaxe/popups/PickaxeStatsPopup.h"
#include "pickaxe/popups/PickaxeUpgradePopup.h"
#include "pickaxe/mode/PickaxeAssetsConfig.h"
#include "pickaxe/mode/PickaxeLootObstackle.h"
#include "pickaxe/mode/PickaxeMap.h"
#include "pickaxe/mode/PickaxeModeController.h"
#include "pickaxe/mode/PickaxeModeSwitch.h"
#include "pickaxe/mode/RestoreIdleCameraPositionCommand.h"
#include "pickaxe/mode/SetupPickaxeCameraCommand.h"
#include "pickaxe/mode/SwitchToIdleModeSignal.h"
#include "pickaxe/mode/SwitchToPickaxeModeSignal.h"
#include "world/camera/SetupCameraCommand.h"
#include "config/PickaxeItemIconsConfig.h"
#include "pickaxe/popups/PickaxeItemInfoPopup.h"
#include "pickaxe/popups/PickaxeLootDowngradePopup.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "pickaxe/ui/PickaxeInventoryItem.h"
#include "pickaxe/ui/PickaxeItemInfoPanel.h"
#include "pickaxe/ui/PickaxeMainWindow.h"

namespace campfire {

// Two registries are filled side by side: the bindings take records, models, signals and start
// steps, and the component registry takes the types that data can name. Nothing is returned, and
// no game logic runs here.
void BindPickaxe(GameBindings& b, engine::ComponentRegistry& r) {
    // PickaxeBattleData works on a part of the saved progress declared with PickaxeModelSave: the
    // boss index, the cooldown left and its total, and the player's inventory. The number belongs
    // to the record it is passed with, so a new record needs its own and must not copy a
    // neighbour's.
    b.SaveRecord<PickaxeModelSave>(15);
    b.SaveRecord<GachaItemsModelSave>(1);
    b.SaveRecord<GachaLootBoxesModelSave>(3);

    // Types named Config go through AssetConfig and types named Json through ConfigRecord, here
    // and in the loot box group below. Some names are close, such as GachaItemBenefitsConfig and
    // GachaItemBenefitJson, but they are separate types and each needs its own line.
    b.AssetConfig<GachaItemsConfig>();
    b.AssetConfig<GachaItemBenefitsConfig>();
    b.ConfigRecord<GachaItemJson>();
    b.ConfigRecord<GachaItemsRarityJson>();
    b.ConfigRecord<GachaItemBenefitJson>();
    b.AssetConfig<AssetsConfig>();
    b.AssetConfig<PickaxeAssetsConfig>();
    b.AssetConfig<PickaxeItemIconsConfig>();

    b.ConfigRecord<PickaxeCommonJson>();
    b.ConfigRecord<PickaxeEnemiesJson>();
    b.ConfigRecord<PickaxeLootBaseJson>();
    b.ConfigRecord<PickaxeLootGenerationJson>();
    b.ConfigRecord<PickaxePickDropChancesJson>();
    b.ConfigRecord<PickaxePickUpgradesJson>();
    // Bound under its own type because other code asks for it that way: PickaxeActivity and the
    // command that links the campfire level use Get, while the island's links use TryGet.
    b.Model<PickaxeModel>();
    // The interface comes first and the class that answers for it second. Users ask for the
    // interface and need no header from this folder. PickaxeActivity fetches PickaxeModel in its
    // constructor, so it depends on the binding above.
    b.Model<IPickaxeActivity, PickaxeActivity>();
    b.Model<IPickaxeMode, PickaxeMode>();
    b.Model<IPickaxeExpedition, PickaxeExpedition>();
    // The survivors' bonus and stat links look this model up with TryGet. If this line were
    // missing they would raise no error: the gear boosts would stay at 1 and gear changes would no
    // longer reach the survivors.
    b.Model<GachaItemsModel>();
    // This and the next two lines again bind by interface, so the class behind one can be
    // exchanged here without touching its users.
    b.Model<ISurvivorGearBonuses, SurvivorGearBonuses>();
    b.Model<IGearCraftingEffects, GearCraftingEffects>();
    b.Model<ISalesRevenuesEffects, GearSalesRevenues>();
    b.Model<GachaLootBoxesModel>();
    b.ConfigRecord<GachaLootBoxJson>();
    b.ConfigRecord<ShopLootBoxJson>();
    b.AssetConfig<LootBoxesConfig>();
    // Not the same type as GachaLootBoxesModel above, despite the close name. Each is bound by its
    // own type, and asking for one does not give the other.
    b.Model<LootBoxesModel>();
    b.Signal<ShowGachaLootBoxRenderSignal>();
    // This signal's header lies in core, so code outside the expedition can ask for a loot box
    // without including anything from here. Only the command is attached at this point; the render
    // signal above gets no command in this function.
    b.Commands<ShowGachaLootBoxSignal, ShowGachaLootBoxCommand>().InSequence();

    // In this group each signal is registered before the commands that answer it, though not
    // always on the line just before: this one gets its command a few lines down, after the idle
    // signal. Keep that order when adding a pair, and add both halves, since a signal alone starts
    // no command.
    b.Signal<PickaxeEquipItemSignal>();
    b.Signal<PickaxeLootRewardSignal>();
    b.Commands<PickaxeLootRewardSignal, PickaxeLootRewardCommand>().InSequence();
    b.Signal<PickaxeBossVictorySignal>();
    b.Signal<PickaxeBossDefeatSignal>();
    b.Signal<PickaxeStartIdleSignal>();
    b.Commands<PickaxeStartIdleSignal, PickaxeStartIdleCommand>().InSequence();
    b.Commands<PickaxeEquipItemSignal, PickaxeEquipItemCommand>().InSequence();
    b.Commands<PickaxeBossVictorySignal, PickaxeBossVictoryCommand>().InSequence();
    b.Commands<PickaxeBossDefeatSignal, PickaxeBossDefeatCommand>().InSequence();
    // Registered without a command in this function, unlike its neighbours, so dispatching it
    // serves those who subscribe to it.
    b.Signal<PickaxeBossUpdateSignal>();
    b.Signal<PickaxeStartLootSignal>();
    b.Commands<PickaxeStartLootSignal, PickaxeStartLootCommand>().InSequence();
    b.Signal<PickaxeStartBossFightSignal>();
    b.Commands<PickaxeStartBossFightSignal, PickaxeStartBossFightCommand>().InSequence();
    b.Signal<PickaxeSellItemSignal>();
    b.Commands<PickaxeSellItemSignal, PickaxeSellItemCommand>().InSequence();
    // Starting, skipping and shortening an upgrade are three signals with one command each, so a
    // change to one path leaves the other two alone.
    b.Signal<PickaxeStartUpgradeSignal>();
    b.Commands<PickaxeStartUpgradeSignal, PickaxeStartUpgradeCommand>().InSequence();
    b.Signal<PickaxeSkipUpgradeSignal>();
    b.Commands<PickaxeSkipUpgradeSignal, PickaxeSkipUpgradeCommand>().InSequence();
    b.Signal<PickaxeReduceUpgradeTimeSignal>();
    b.Commands<PickaxeReduceUpgradeTimeSignal, PickaxeReduceUpgradeTimeCommand>().InSequence();
    b.Signal<PickaxeSkipBossCooldownSignal>();
    b.Commands<PickaxeSkipBossCooldownSignal, PickaxeSkipBossCooldownCommand>().InSequence();

    // The switch between the island and the expedition. UnloadPickaxeMapCommand stays unbound:
    // the expedition scene is kept for the rest of the run.
    b.Model<PickaxeModeSwitch>();
    // Both directions have a signal of their own and a list of several commands, where the signals
    // above have one command each. Whoever wants to change mode dispatches a signal and need not
    // know the steps.
    b.Signal<SwitchToPickaxeModeSignal>();
    b.Signal<SwitchToIdleModeSignal>();
    // The order of the commands matters: the mode is entered, the map is loaded, and only then is
    // the camera set up for it and the sound theme changed. A new step that needs the expedition's
    // map belongs after LoadPickaxeMapCommand.
    b.Commands<SwitchToPickaxeModeSignal, EnterPickaxeModeCommand, LoadPickaxeMapCommand, SetupPickaxeCameraCommand, ChangeSoundThemeToPickaxe>()
        .InSequence();
    // The way back has no map step, as the scene stays loaded. The general camera setup from the
    // world folder comes before the restore of the idle position, so the restored position has the
    // last word; swapped, the setup could overwrite it.
    b.Commands<SwitchToIdleModeSignal, ExitPickaxeModeCommand, SetupCameraCommand, RestoreIdleCameraPositionCommand, ChangeSoundThemeToIdle>()
        .InSequence();

    // These two commands hang on a step of the game's start instead of a signal. Each is tied to
    // its own eGameStartStep value, so adding another renderer takes a step value as well as a
    // command.
    b.StartStep<SpawnLootboxRendererCommand>(eGameStartStep::SpawnLootboxRenderer);
    b.StartStep<SpawnGachaRendererCommand>(eGameStartStep::SpawnGachaRenderer);

    // Component types that templates and scenes may name.
    RegisterPickaxeDebugComponents(r);
    // Registers its own set of types, as do the debug call above and the gacha UI call further
    // down. Look there too before adding a type that seems to be absent from this list.
    RegisterPickaxeUnitComponents(r);
    // Each line ties a name to a class and to the function that reads its fields. The name is
    // plain text, so renaming the class does not change it, and data that uses the name still
    // depends on the exact spelling.
    r.Register<GachaItemUI>("GachaItemUI", &GachaItemUI::ReadFields);
    r.Register<GachaLootBoxItemUI>("GachaLootBoxItemUI", &GachaLootBoxItemUI::ReadFields);
    r.Register<GachaLootBoxWindow>("GachaLootBoxWindow", &GachaLootBoxWindow::ReadFields);
    r.Register<LootBoxRender>("LootBoxRender", &LootBoxRender::ReadFields);
    r.Register<LootBoxRenderController>("LootBoxRenderController", &LootBoxRenderController::ReadFields);
    r.Register<GachaCharRenderController>("GachaCharRenderController", &GachaCharRenderController::ReadFields);
    r.Register<GachaPlayerPreview>("GachaPlayerPreview", &GachaPlayerPreview::ReadFields);
    r.Register<PickaxeModeController>("PickaxeModeController", &PickaxeModeController::ReadFields);
    r.Register<PickaxeMap>("PickaxeMap", &PickaxeMap::ReadFields);
    // The spelling of the name is part of the data format: changing it here alone would cut off
    // templates and scenes that use it.
    r.Register<PickaxeLootObstackle>("PickaxeLootObstackle", &PickaxeLootObstackle::ReadFields);
    r.Register<PickaxeCanvas>("PickaxeCanvas", &PickaxeCanvas::ReadFields);
    r.Register<PickaxeHUDBoss>("PickaxeHUDBoss", &PickaxeHUDBoss::ReadFields);
    r.Register<PickaxeNotificationChecker>("PickaxeNotificationChecker", &PickaxeNotificationChecker::ReadFields);
    r.Register<PickaxeStatLine>("PickaxeStatLine", &PickaxeStatLine::ReadFields);
    r.Register<LootboxDropLine>("LootboxDropLine", &LootboxDropLine::ReadFields);
    r.Register<StatInfoLine>("StatInfoLine", &StatInfoLine::ReadFields);
    r.Register<RarityDropLine>("RarityDropLine", &RarityDropLine::ReadFields);
    r.Register<PickaxeBossPopup>("PickaxeBossPopup", &PickaxeBossPopup::ReadFields);
    r.Register<PickaxeBossVictoryPopup>("PickaxeBossVictoryPopup", &PickaxeBossVictoryPopup::ReadFields);
    r.Register<PickaxeBossDefeatPopup>("PickaxeBossDefeatPopup", &PickaxeBossDefeatPopup::ReadFields);
    r.Register<PickaxeStatsPopup>("PickaxeStatsPopup", &PickaxeStatsPopup::ReadFields);
    r.Register<PickaxeUpgradePopup>("PickaxeUpgradePopup", &PickaxeUpgradePopup::ReadFields);
    // Called in the middle of the list, between the popups and the main window's parts; the types
    // it adds go into the same registry as the rest.
    RegisterGachaUiComponents(r);
    r.Register<PickaxeInventoryItem>("PickaxeInventoryItem", &PickaxeInventoryItem::ReadFields);
    r.Register<PickaxeItemInfoPanel>("PickaxeItemInfoPanel", &PickaxeItemInfoPanel::ReadFields);
    r.Register<PickaxeMainWindow>("PickaxeMainWindow", &PickaxeMainWindow::ReadFields);
    r.Register<PickaxeLootPopup>("PickaxeLootPopup", &PickaxeLootPopup::ReadFields);
    r.Register<PickaxeLootDowngradePopup>("PickaxeLootDowngradePopup", &PickaxeLootDowngradePopup::ReadFields);
    // A further window or popup is added in the same way: its header above, then one line here
    // with its own name and its own ReadFields. Copying a line and changing only the class would
    // leave two types under one name.
    r.Register<PickaxeItemInfoPopup>("PickaxeItemInfoPopup", &PickaxeItemInfoPopup::ReadFields);
}

}  // namespace campfire
