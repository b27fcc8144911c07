/*
 * Registers the crafting subsystem with the game context: saved records, configs, models, signals,
 * the commands that answer them, one start-up step and the component types. A signal type joins
 * two of these groups, since it is declared once with Signal and named again in Commands beside
 * its command. No crafting happens here; the function only makes registrations on the two objects
 * it is given.
 */
#include "crafting/CraftingBindings.h"

#include "config/CraftUpgradeJson.h"
#include "config/CraftUpgradesConfig.h"
#include "config/CraftingFacilityJson.h"
#include "config/CraftingReceiptJson.h"
#include "config/LostTempleUpgradesJson.h"
#include "config/ObservatoryUpgradesJson.h"
#include "config/RefineryJson.h"
#include "config/RefineryReceiptJson.h"
#include "config/WorkbenchJson.h"
#include "config/WorkbenchReceiptsJson.h"
#include "core/contexts/GameBindings.h"
#include "crafting/facilities/CraftingFacilityComponents.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/LostTempleStatMultipliers.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/ReduceLostTempleUpgradeTimeCommand.h"
#include "crafting/observatory/ReduceLostTempleUpgradeTimeSignal.h"
#include "crafting/observatory/ReduceObservatoryUpgradeTimeCommand.h"
#include "crafting/observatory/ReduceObservatoryUpgradeTimeSignal.h"
#include "crafting/observatory/SkipLostTempleUpgradeCommand.h"
#include "crafting/observatory/SkipLostTempleUpgradeSignal.h"
#include "crafting/observatory/SkipObservatoryUpgradeCommand.h"
#include "crafting/observatory/SkipObservatoryUpgradeSignal.h"
#include "crafting/observatory/StartLostTempleUpgradeCommand.h"
#include "crafting/observatory/StartLostTempleUpgradeSignal.h"
#include "crafting/observatory/StartObservatoryUpgradeCommand.h"
#include "crafting/observatory/StartObservatoryUpgradeSignal.h"
#include "crafting/resources/CraftReceiptPurchaseCommand.h"
#include "crafting/resources/CraftReceiptPurchaseSignal.h"
#include "crafting/resources/CraftSlotClearCommand.h"
#include "crafting/resources/CraftSlotClearSigmal.h"
#include "crafting/resources/CraftSlotPurchaseCommand.h"
#include "crafting/resources/CraftSlotPurchaseSignal.h"
#include "crafting/resources/CraftSlotSetReceiptCommand.h"
#include "crafting/resources/CraftSlotSetReceiptSigmal.h"
#include "crafting/resources/GameStartCraftingCommand.h"
#include "crafting/resources/RefinedCraftingUnlock.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeCommand.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "crafting/ui/CraftingUiComponents.h"
#include "crafting/upgrades/ActivateCraftUpgradesCommand.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CampfireUpgradeWindow.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/ResourceUnlockUpgrades.h"
#include "crafting/upgrades/NoeEnoughResourcesForCraftUpgradeCommand.h"
#include "crafting/upgrades/NoeEnoughResourcesForCraftUpgradeSignal.h"
#include "crafting/upgrades/PurchaseCraftUpgradeCommand.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

// Both arguments are used only through calls made here and passed on to the helpers at the end. A
// new player action needs two lines, one declaring its signal and one binding its command; at
// present fourteen signals pair with fourteen commands, listed in the same order so that a gap is
// easy to spot.
void BindCrafting(GameBindings& b, engine::ComponentRegistry& r) {
    // The four records belong to the four models bound below under their own type. The four models
    // bound through an interface have no record in this list.
    b.SaveRecord<CraftUpgradesModelSave>(0);
    b.SaveRecord<ObservatoryModelSave>(12);
    b.SaveRecord<LostTempleModelSave>(13);
    b.SaveRecord<ResourcesCraftingModelSave>(16);

    // The three upgrade configs are registered under their own type alone, unlike the facility and
    // receipt records that follow.
    b.ConfigRecord<CraftUpgradeJson>();
    b.ConfigRecord<ObservatoryUpgradesJson>();
    b.ConfigRecord<LostTempleUpgradesJson>();
    // The refinery and the workbench both name CraftingFacilityJson as second type, and their
    // receipts both name CraftingReceiptJson, so a change to either shared type concerns both
    // facilities.
    b.ConfigRecord<RefineryJson, CraftingFacilityJson>();
    b.ConfigRecord<RefineryReceiptJson, CraftingReceiptJson>();
    b.ConfigRecord<WorkbenchJson, CraftingFacilityJson>();
    b.ConfigRecord<WorkbenchReceiptsJson, CraftingReceiptJson>();
    // This config goes through AssetConfig, not ConfigRecord, and is a separate type from
    // CraftUpgradeJson despite the similar name.
    b.AssetConfig<CraftUpgradesConfig>();

    b.Model<ObservatoryModel>();
    b.Model<LostTempleModel>();
    // With two types, the first is the interface that users ask for and the second the class that
    // implements it. Replacing the implementation means changing this line, not the code that
    // depends on the interface.
    b.Model<ISurvivorStatMultipliers, LostTempleStatMultipliers>();
    b.Model<CraftUpgradesModel>();
    b.Model<ICampfireUpgradeWindow, CampfireUpgradeWindow>();  // the campfire's tap
    b.Model<ResourcesCraftingModel>();
    b.Model<IRefinedCraftingUnlock, RefinedCraftingUnlock>();
    b.Model<IResourceUnlockUpgrades, ResourceUnlockUpgrades>();  // the management window's locked rows

    // Each action has its own signal type, so the observatory and the lost temple repeat the same
    // start, skip and reduce trio instead of sharing signals with a parameter.
    b.Signal<ActivateCraftUpgradesSignal>();
    b.Signal<PurchaseCraftUpgradeSignal>();
    b.Signal<NoeEnoughResourcesForCraftUpgradeSignal>();
    b.Signal<CraftSlotPurchaseSignal>();
    b.Signal<CraftReceiptPurchaseSignal>();
    b.Signal<CraftSlotSetReceiptSigmal>();
    b.Signal<CraftSlotClearSigmal>();
    b.Signal<SkipResourceCraftTimeSignal>();
    b.Signal<StartObservatoryUpgradeSignal>();
    b.Signal<SkipObservatoryUpgradeSignal>();
    b.Signal<ReduceObservatoryUpgradeTimeSignal>();
    b.Signal<StartLostTempleUpgradeSignal>();
    b.Signal<SkipLostTempleUpgradeSignal>();
    b.Signal<ReduceLostTempleUpgradeTimeSignal>();

    // Every signal here has a single command, so the order requested by InSequence starts to
    // matter only when a second command joins one of these lines.
    b.Commands<ActivateCraftUpgradesSignal, ActivateCraftUpgradesCommand>().InSequence();
    b.Commands<PurchaseCraftUpgradeSignal, PurchaseCraftUpgradeCommand>().InSequence();
    b.Commands<NoeEnoughResourcesForCraftUpgradeSignal, NoeEnoughResourcesForCraftUpgradeCommand>().InSequence();
    b.Commands<CraftSlotPurchaseSignal, CraftSlotPurchaseCommand>().InSequence();
    b.Commands<CraftReceiptPurchaseSignal, CraftReceiptPurchaseCommand>().InSequence();
    b.Commands<CraftSlotSetReceiptSigmal, CraftSlotSetReceiptCommand>().InSequence();
    b.Commands<CraftSlotClearSigmal, CraftSlotClearCommand>().InSequence();
    b.Commands<SkipResourceCraftTimeSignal, SkipResourceCraftTimeCommand>().InSequence();
    b.Commands<StartObservatoryUpgradeSignal, StartObservatoryUpgradeCommand>().InSequence();
    b.Commands<SkipObservatoryUpgradeSignal, SkipObservatoryUpgradeCommand>().InSequence();
    b.Commands<ReduceObservatoryUpgradeTimeSignal, ReduceObservatoryUpgradeTimeCommand>().InSequence();
    b.Commands<StartLostTempleUpgradeSignal, StartLostTempleUpgradeCommand>().InSequence();
    b.Commands<SkipLostTempleUpgradeSignal, SkipLostTempleUpgradeCommand>().InSequence();
    b.Commands<ReduceLostTempleUpgradeTimeSignal, ReduceLostTempleUpgradeTimeCommand>().InSequence();

    // This command answers no signal from the list above; it is tied to the GameStartCrafting step
    // of the game's start instead.
    b.StartStep<GameStartCraftingCommand>(eGameStartStep::GameStartCrafting);
    // The facilities are registered in two halves: their bindings here, and their component types
    // through the registry below.
    BindCraftingFacilities(b);

    // Component types that templates and scenes may name.
    RegisterCraftingFacilityComponents(r);
    // The crafting UI gets only the registry, so this call adds component types and no bindings of
    // its own.
    RegisterCraftingUiComponents(r);
}

}  // namespace campfire
