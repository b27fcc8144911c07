/*
 * Registers the game's subsystems once into a shared GameBindings and compares the names it
 * reports with tables written out by hand, in both directions, so a missing binding fails as
 * surely as an unexpected one. Models and signals go through one helper, command lists are matched
 * per signal by content, order and sequence flag, and the start signal is read step by step
 * through its own accessor. Nothing is dispatched and no command runs here. The tests share the
 * wiring through a const reference and keep no other state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/GameSubsystems.h"

// The game context's wiring held against its documented tables: every model, signal and command
// list the tables name is bound, in sequence where the table says so, and the game binds nothing
// beyond them unless it is listed below as ours, with the reason.
namespace {

// Row order carries no meaning here, because CheckNames folds the table into a set. Names are
// compared as exact strings, so a model that is renamed needs its row renamed with it. A model of
// the game's own goes into kOurModels instead; a name that stands in both lists fails.
const std::vector<std::string_view> kModels = {
    "StorageModel", "ResourcesModel", "ResourcesCraftingModel", "ObservatoryModel", "LostTempleModel",
    "GameSettingsModel", "SurvivorsModel", "CraftUpgradesModel", "PickaxeModel", "MapSlimesModel", "MapsModel",
    "MapFacilitiesModel", "MapDepositesModel", "MapObjectivesModel", "MapEnemiesModel", "MapBattlesModel",
    "UnitsModel", "MapSoulsModel", "MissionsModel", "OfflineProgressModel", "AlertsModel", "GachaItemsModel",
    "GachaLootBoxesModel", "TutorialModel", "TutorialUtilsModel", "DialogsModel", "ShopModel",
    "LootBoxesModel", "RewardedCarouselModel", "RewardedLuckyWheelModel", "NetworkModel", "RewardedModel",
    "VipBonusModel", "AnalyticsModel",
};

// A signal belongs here whether or not it runs commands. CameraUpdatedSignal, for instance, has no
// row in kCommandLists, so it must be bound and must also run no list, or the reverse check on
// command lists reports it. GameContextStartSignal has no row there either, because its commands
// are compared with kStartSequence.
const std::vector<std::string_view> kSignals = {
    "GameContextStartSignal", "AddCurrencySignal", "CameraUpdatedSignal", "SwitchToPickaxeModeSignal",
    "SwitchToIdleModeSignal", "PickaxeStartIdleSignal", "PickaxeStartLootSignal",
    "PickaxeStartBossFightSignal", "PickaxeSkipBossCooldownSignal", "PickaxeStartUpgradeSignal",
    "PickaxeReduceUpgradeTimeSignal", "PickaxeSkipUpgradeSignal", "PickaxeEquipItemSignal",
    "PickaxeSellItemSignal", "PickaxeLootRewardSignal", "PickaxeBossVictorySignal", "PickaxeBossDefeatSignal",
    "PickaxeBossUpdateSignal", "LoadGameMapSignal", "MapLoadedSignal", "GetOutOfCutsceneSignal",
    "MapUnLoadedSignal", "SurvivorUpgradeAbilitySignal", "SurvivorUnlockSignal", "CarouselBonusActivateSignal",
    "SurvivorAssignSignal", "SurvivorUnassignSignal", "SurvivorReassignSignal", "SellResourceSignal",
    "SlimesAttackStartSignal", "SlimesAttackFinishSignal", "SlimesClaimRewardSignal",
    "SlimesWaveReduceCooldownSignal", "ShowHUDParticleAnimationSignal", "ShowHUDAbovePopupSignal",
    "ShowTopHUDSignal", "ShowGameplayUISignal", "ShowNavigationBarSignal", "UnlockNavigationBarButtonSignal",
    "CraftReceiptPurchaseSignal", "CraftSlotPurchaseSignal", "CraftSlotSetReceiptSigmal",
    "CraftSlotClearSigmal", "StartObservatoryUpgradeSignal", "SkipObservatoryUpgradeSignal",
    "ReduceObservatoryUpgradeTimeSignal", "StartLostTempleUpgradeSignal", "SkipLostTempleUpgradeSignal",
    "ReduceLostTempleUpgradeTimeSignal", "PurchaseCraftUpgradeSignal", "ActivateCraftUpgradesSignal",
    "NoeEnoughResourcesForCraftUpgradeSignal", "UpgradeCampfireSignal", "ShowCampfireUpgradeAnimationSignal",
    "CompleteMapObjectiveSignal", "StartNewMissionSignal", "CompleteMissionSignal",
    "MissionRewardReceivedSignal", "RecheckMissionsSavesSignal", "ShowActiveMissionItemSignal",
    "ShowMissionPanelSignal", "ShowHUDItemsSignal", "CalculateOfflineProgressSignal", "ShowGachaLootBoxSignal",
    "ShowGachaLootBoxRenderSignal", "CheckStartTutorialsSignal", "PurchaseShopOfferSignal",
    "ShopOfferRewardsSignal", "RestoreShopOfferSignal", "SkipResourceCraftTimeSignal",
    "ShowAdWithResultSignal",
};

// One expected row. The order of the commands and the flag are both compared, so two rows with
// equal commands but different flags are not interchangeable.
struct CommandList {
    std::string_view signal;
    // A command may appear more than once: GetOutOfCutsceneSignal has DelayFrameCommand in first
    // and fourth place. That is why this is a vector and must not become a set.
    std::vector<std::string_view> commands;
    // Compared even for a list of one command, where order says nothing: AddCurrencySignal expects
    // false, PickaxeLootRewardSignal expects true.
    bool inSequence;
};

// Rows hold just the documented commands. What the game appends is kept in kOurAdditions and
// joined on during the comparison, so writing such a command here as well would make the expected
// list too long. Row order is free, since the lookup goes by signal.
const std::vector<CommandList> kCommandLists = {
    {"GetOutOfCutsceneSignal", {"DelayFrameCommand", "GetOutOfCutsceneCommand", "SetupCameraCommand", "DelayFrameCommand", "FinishCinematicCommand"}, true},
    {"CalculateOfflineProgressSignal", {"CalculateOfflineProgressCommand"}, false},
    {"AddCurrencySignal", {"AddCurrencyCommand"}, false},
    {"ShowAdWithResultSignal", {"ShowAdWithResultCommand"}, false},
    {"SwitchToIdleModeSignal", {"ExitPickaxeModeCommand", "SetupCameraCommand", "RestoreIdleCameraPositionCommand", "ChangeSoundThemeToIdle"}, true},
    {"SwitchToPickaxeModeSignal", {"EnterPickaxeModeCommand", "LoadPickaxeMapCommand", "SetupPickaxeCameraCommand", "ChangeSoundThemeToPickaxe"}, true},
    {"PickaxeLootRewardSignal", {"PickaxeLootRewardCommand"}, true},
    {"PickaxeEquipItemSignal", {"PickaxeEquipItemCommand"}, true},
    {"PickaxeStartUpgradeSignal", {"PickaxeStartUpgradeCommand"}, true},
    {"PickaxeReduceUpgradeTimeSignal", {"PickaxeReduceUpgradeTimeCommand"}, true},
    {"PickaxeSkipUpgradeSignal", {"PickaxeSkipUpgradeCommand"}, true},
    {"PickaxeSkipBossCooldownSignal", {"PickaxeSkipBossCooldownCommand"}, true},
    {"PickaxeSellItemSignal", {"PickaxeSellItemCommand"}, true},
    {"PickaxeStartIdleSignal", {"PickaxeStartIdleCommand"}, true},
    {"PickaxeStartLootSignal", {"PickaxeStartLootCommand"}, true},
    {"PickaxeStartBossFightSignal", {"PickaxeStartBossFightCommand"}, true},
    {"PickaxeBossVictorySignal", {"PickaxeBossVictoryCommand"}, true},
    {"PickaxeBossDefeatSignal", {"PickaxeBossDefeatCommand"}, true},
    {"CarouselBonusActivateSignal", {"CarouselBonusActivateCommand"}, true},
    {"StartObservatoryUpgradeSignal", {"StartObservatoryUpgradeCommand"}, true},
    {"ReduceObservatoryUpgradeTimeSignal", {"ReduceObservatoryUpgradeTimeCommand"}, true},
    {"SkipObservatoryUpgradeSignal", {"SkipObservatoryUpgradeCommand"}, true},
    {"StartLostTempleUpgradeSignal", {"StartLostTempleUpgradeCommand"}, true},
    {"ReduceLostTempleUpgradeTimeSignal", {"ReduceLostTempleUpgradeTimeCommand"}, true},
    {"SkipLostTempleUpgradeSignal", {"SkipLostTempleUpgradeCommand"}, true},
    {"SurvivorUpgradeAbilitySignal", {"SurvivorUpgradeAbilityCommand"}, true},
    {"SurvivorUnlockSignal", {"SurvivorUnlockCommand"}, true},
    {"SurvivorAssignSignal", {"SurvivorAssignCommand"}, true},
    {"SurvivorUnassignSignal", {"SurvivorUnassignCommand"}, true},
    {"SurvivorReassignSignal", {"SurvivorReassignCommand"}, true},
    {"SellResourceSignal", {"SellResourceCommand"}, true},
    {"SlimesAttackStartSignal", {"SlimesAttackStartCommand"}, true},
    {"SlimesAttackFinishSignal", {"SlimesAttackFinishCommand"}, true},
    {"SlimesClaimRewardSignal", {"SlimesClaimRewardCommand"}, true},
    {"SlimesWaveReduceCooldownSignal", {"SlimesWaveReduceCooldownCommand"}, true},
    {"CraftReceiptPurchaseSignal", {"CraftReceiptPurchaseCommand"}, true},
    {"CraftSlotPurchaseSignal", {"CraftSlotPurchaseCommand"}, true},
    {"CraftSlotClearSigmal", {"CraftSlotClearCommand"}, true},
    {"CraftSlotSetReceiptSigmal", {"CraftSlotSetReceiptCommand"}, true},
    {"PurchaseCraftUpgradeSignal", {"PurchaseCraftUpgradeCommand"}, true},
    {"ActivateCraftUpgradesSignal", {"ActivateCraftUpgradesCommand"}, true},
    {"NoeEnoughResourcesForCraftUpgradeSignal", {"NoeEnoughResourcesForCraftUpgradeCommand"}, true},
    {"UpgradeCampfireSignal", {"UpgradeCampfireCommand"}, true},
    {"CompleteMapObjectiveSignal", {"CompleteMapObjectiveCommand"}, true},
    {"ShowGachaLootBoxSignal", {"ShowGachaLootBoxCommand"}, true},
    {"CheckStartTutorialsSignal", {"CheckTutorialCommand"}, true},
    {"PurchaseShopOfferSignal", {"PurchaseShopOfferCommand"}, true},
    {"ShopOfferRewardsSignal", {"ShopOfferRewardsCommand"}, true},
    {"RestoreShopOfferSignal", {"RestoreShopOfferCommand"}, true},
    {"SkipResourceCraftTimeSignal", {"SkipResourceCraftTimeCommand"}, true},
    {"RecheckMissionsSavesSignal", {"RecheckMissionsSavesCommand"}, true},
};

// The start signal's list is made of the start steps, in step order.
const std::vector<std::string_view> kStartSequence = {
    "SetupDebugConsoleCommand", "GameContextStartCommand", "PrepareCloudAnalyticsCommand",
    "SendStartAnalyticsCommand", "AsyncPreloadSavesCommand", "AsyncPreloadConfigsCommand", "PrepareRVsCommand",
    "PrepareSocialSdkCommand", "DelayFrameCommand", "InjectDebugConsoleCheatsCommand", "DelayFrameCommand",
    "InitializeGameAudioCommand", "InitializeGameUICommand", "InitializeFeatureModelsCommand",
    "CalculateOfflineProgressCommand", "GameStartCraftingCommand", "LoadGameMapCommand", "SetupCameraCommand",
    "SpawnLootboxRendererCommand", "SpawnGachaRendererCommand", "DelayFrameCommand",
    "ReleaseGameLoaderCommand", "ShowOfflineProgressCommand", "CheckTutorialCommand", "LateBindingsCommand",
};

// Bindings of ours beyond the tables, each with why it is there.
const std::map<std::string_view, std::string_view> kOurModels = {
    {"ISurvivorStatMultipliers", "a port: a lower folder asks, a higher one binds the answer (the lost temple's stat factors)"},
    {"ICampfireUpgradeWindow", "a port: a lower folder asks, a higher one binds the answer (crafting opens the campfire's upgrade)"},
    {"IRefinedCraftingUnlock", "a port: a lower folder asks, a higher one binds the answer (the bar's refinery tab)"},
    {"IResourceUnlockUpgrades", "a port: a lower folder asks, a higher one binds the answer (a locked resource's row)"},
    {"IPickaxeActivity", "a port: a lower folder asks, a higher one binds the answer (the HUD and bar ask whether the expedition shows)"},
    {"IPickaxeMode", "a port: a lower folder asks, a higher one binds the answer (the bar's switch to the expedition)"},
    {"IPickaxeExpedition", "a port: a lower folder asks, a higher one binds the answer (the units' view of the expedition)"},
    {"ISurvivorGearBonuses", "a port: a lower folder asks, a higher one binds the answer (gear bonuses for survivors)"},
    {"IGearCraftingEffects", "a port: a lower folder asks, a higher one binds the answer (gear crafting-time factors)"},
    {"ISalesRevenuesEffects", "a port: a lower folder asks, a higher one binds the answer (gear sale factor)"},
    {"IActiveMissionItem", "a port: a lower folder asks, a higher one binds the answer (the mission item hidden during the campfire show)"},
    {"ISurvivorUnlockDialogs", "a port: a lower folder asks, a higher one binds the answer (a freed castaway's dialog)"},
    {"IRewardedTimeSkips", "a port: a lower folder asks, a higher one binds the answer (videos and tokens for timed features)"},
    {"IAdRevenueSource", "a port: a lower folder asks, a higher one binds the answer (ad revenue for the analytics)"},
    {"ISurvivorCarouselBonuses", "a port: a lower folder asks, a higher one binds the answer (carousel boosts for survivors)"},
    {"IUnitHealBoosts", "a port: a lower folder asks, a higher one binds the answer (healing boosts at the campfire)"},
    {"ITutorialOfflineProgress", "a port: a lower folder asks, a higher one binds the answer (offline progress for the tutorials)"},
    {"ICampfireOffers", "a port: a lower folder asks, a higher one binds the answer (shop offers a campfire level opens)"},
    {"IPickaxeGearUpOffer", "a port: a lower folder asks, a higher one binds the answer (the gear offer after a lost fight)"},
    {"IUnlockedSurvivors", "a port: a lower folder asks, a higher one binds the answer (souls and enemies scale with survivors)"},
    {"IRewardPrices", "a port: a lower folder asks, a higher one binds the answer (reward tasks' coin prices)"},
    {"ICampfireLevel", "a port: a lower folder asks, a higher one binds the answer (the campfire's level for HUD and bar)"},
    {"ITutorialProgress", "a port: a lower folder asks, a higher one binds the answer (how far the tutorials are)"},
    {"PickaxeModeSwitch", "the switch's memo: a second entry while on loads nothing and keeps the island's camera"},
    {"TutorialScripts", "the eleven scripts as code, the catalogue the tutorial model builds from"},
    {"UnitBehaviourTrees", "the units' behaviour trees, read and checked once (our own tree layer)"},
    {"AnimatorControllers", "the animator controllers, read once (our own animation layer)"},
    {"IGatheringSpeedUp", "a port: a lower folder asks, a higher one binds the answer (boosts of a survivor's gathering)"},
    {"IStorageTabLocks", "a port: a lower folder asks, a higher one binds the answer (the storage window's locked tabs)"},
    {"ISurvivorStatSources", "a port: a lower folder asks, a higher one binds the answer (what raises a survivor's stats)"},
    {"DebugConsole", "debug builds only: the console and its commands"},
    {"LocalAnalyticsService", "our stand-in for the analytics SDK: events kept on this machine"},
    {"LocalAttributionClient", "our stand-in for the attribution SDK"},
    {"LocalSocialSdk", "our stand-in for the social SDK"},
    {"TutorialMarkerRegistry", "the markers the tutorial's steps point at, registered by the views that carry them"},
    {"UnitsDebugSpawn", "debug builds only: wanderers for looking at units and measuring them"},
};
// While this is empty, no signal beyond kSignals is accepted and CheckNames reports each extra
// one.
const std::map<std::string_view, std::string_view> kOurSignals = {
};
// An entry excuses its signal from having a row in kCommandLists, and in return the signal must
// run a list. The commands in that list are not compared. MapLoadedSignal also stays in kSignals,
// because the signal is documented and just its list is ours.
const std::map<std::string_view, std::string_view> kOurCommandLists = {
    {"MapLoadedSignal", "a loaded map builds its walkable surface, then links the campfire's level to the expedition"},
};
// Commands of ours at the end of a documented list.
struct OurAddition {
    // Has to name a signal with a row in kCommandLists, since additions are looked up while such a
    // row is being compared.
    std::string_view signal;
    // Expected as a block, in this order, after the documented commands; one of them bound before
    // or between those fails the comparison.
    std::vector<std::string_view> commands;
    // For the reader alone: no check reads it, and the same goes for the reasons in the maps
    // above.
    std::string_view why;
};
// With this entry CompleteMapObjectiveSignal is expected to run CompleteMapObjectiveCommand and
// then RebuildNavMeshCommand. Several entries for one signal would be appended in the order they
// stand here.
const std::vector<OurAddition> kOurAdditions = {
    {"CompleteMapObjectiveSignal", {"RebuildNavMeshCommand"}, "a cleared objective opens ground the survivors walk on"},
};

// The game's own wiring, as its constructor registers it (a test game adds stand-ins on top).
const campfire::GameBindings& GameWiring() {
    // Built on the first call and kept for the rest of the process, so the tests pay for the
    // registration once and see the same lists. Because it is shared, no test may change it, and
    // the const return type holds them to that.
    static const auto bindings = [] {
        auto b = std::make_unique<campfire::GameBindings>();
        // Registration needs a component registry to fill, but the tests look at the bindings
        // alone, so the registry lives no longer than this lambda.
        engine::ComponentRegistry components;
        campfire::RegisterGameSubsystems(*b, components);
        return b;
    }();
    // The pointer is const and cannot be reseated, so the wiring stays at one address until static
    // objects are destroyed.
    return *bindings;
}

// A name passes when it is bound once and stands in exactly one of the two lists, table or ours.
// The checks are EXPECTs, which do not stop at the first failure, so one run reports the
// mismatches together. Ours needs count() and iteration over pairs, as the std::map tables give.
template <class Ours>
void CheckNames(const char* what, const std::vector<std::string>& bound, const std::vector<std::string_view>& table,
                const Ours& ours) {
    // Holds views into the strings of bound, which live until the call returns; the views must not
    // leave this function.
    std::set<std::string_view> boundSet;
    // insert returns false in second when the name was there already. A duplicate has to be caught
    // here, because the set hides it from the checks below.
    for (const auto& name : bound) EXPECT_TRUE(boundSet.insert(name).second) << what << " " << name << " is bound twice";
    for (std::string_view name : table) EXPECT_TRUE(boundSet.count(name)) << what << " " << name << " is not bound";
    // Allows lookup by name in the reverse check. A name written twice in the table counts once.
    const std::set<std::string_view> tableSet(table.begin(), table.end());
    for (std::string_view name : boundSet) {
        // The reverse direction: DebugConsole is bound and not in kModels, so it passes through
        // the lookup in ours. A new binding in neither list fails until it is placed in one of
        // them.
        if (!tableSet.count(name)) {
            EXPECT_TRUE(ours.count(name)) << what << " " << name << " is bound but in no table and not listed as ours";
        }
    }
    // The exceptions are checked as well, so that their list cannot go stale: an entry fails once
    // the table takes over its name, and also once its binding is gone.
    for (const auto& [name, why] : ours) {
        EXPECT_FALSE(tableSet.count(name)) << what << " " << name << " is in the table: take it off the list of ours";
        EXPECT_TRUE(boundSet.count(name)) << what << " " << name << " is listed as ours but not bound";
    }
}

// Compares names alone; which commands a signal runs is left to the tests below.
TEST(BindingTables, EveryDocumentedModelAndSignalIsBoundAndNothingElseUnlessOurs) {
    const auto& wiring = GameWiring();
    CheckNames("model", wiring.ModelNames(), kModels, kOurModels);
    CheckNames("signal", wiring.SignalNames(), kSignals, kOurSignals);
}

// Works in two passes over an index by signal: the first takes each documented row and compares
// what is bound, the second looks for bound lists that no row mentions. Either pass alone would
// miss half of the differences.
TEST(BindingTables, EachSignalRunsItsDocumentedCommandsInOrderAndSequence) {
    const auto& wiring = GameWiring();
    // Keeps views and pointers into the lists the wiring hands out, so those must stay in place
    // until the test ends. emplace keeps the first list of a signal and refuses a second one,
    // which the check on second turns into a failure.
    std::map<std::string_view, const campfire::GameBindings::DeclaredCommandList*> bound;
    for (const auto& list : wiring.CommandLists())
        EXPECT_TRUE(bound.emplace(list.signal, &list).second) << list.signal << " runs a second command list";
    for (const auto& want : kCommandLists) {
        auto it = bound.find(want.signal);
        if (it == bound.end()) {
            // Without a bound list there is nothing to dereference below, so this row ends here
            // and the remaining rows are still checked.
            ADD_FAILURE() << want.signal << " runs no command list";
            continue;
        }
        const std::vector<std::string_view> got(it->second->commands.begin(), it->second->commands.end());
        // A copy, because the additions are appended to it while the table row stays as written.
        std::vector<std::string_view> expected = want.commands;
        for (const auto& ours : kOurAdditions)
            if (ours.signal == want.signal) expected.insert(expected.end(), ours.commands.begin(), ours.commands.end());
        EXPECT_EQ(got, expected) << want.signal;
        // The message names what was found, the opposite of what the row wants: a row with
        // inSequence true fails with "runs at once".
        EXPECT_EQ(it->second->InSequence(), want.inSequence) << want.signal << (want.inSequence ? " runs at once" : " runs in sequence");
    }
    std::set<std::string_view> documented;
    for (const auto& want : kCommandLists) documented.insert(want.signal);
    for (const auto& [signal, list] : bound) {
        // MapLoadedSignal gets here, having no row in kCommandLists, and passes because
        // kOurCommandLists names it.
        if (!documented.count(signal)) {
            EXPECT_TRUE(kOurCommandLists.count(signal)) << signal << " runs a list in no table and not listed as ours";
        }
    }
    // Catches an excuse that has outlived its list: when the list is removed, its entry must go
    // too.
    for (const auto& [signal, why] : kOurCommandLists) EXPECT_TRUE(bound.count(signal)) << signal << " is listed as ours but runs nothing";
}

TEST(BindingTables, TheStartSignalRunsTheDocumentedSteps) {
    const auto& wiring = GameWiring();
    std::vector<std::string_view> steps;
    // Walks the steps by number, which relies on the enumerators of eGameStartStep running from 0
    // to kCount - 1 without gaps.
    for (std::size_t i = 0; i < campfire::EnumInfo<campfire::eGameStartStep>::kCount; ++i) {
        const auto& name = wiring.StartStepCommand(static_cast<campfire::eGameStartStep>(i));
        // An empty step gets a visible placeholder instead of being skipped, which keeps later
        // names at their own index. With the third step empty, steps[2] reads "(empty)" and
        // steps[3] is still compared with SendStartAnalyticsCommand. The vector holds views, so
        // the names must live on in the wiring until the comparison.
        steps.push_back(name.empty() ? std::string_view("(empty)") : std::string_view(name));
    }
    EXPECT_EQ(steps, kStartSequence);
    // Made at the end of the start sequence, not in the tables' lists.
    ASSERT_EQ(wiring.LateBindingNames().size(), 1u);
    // The size assertion above ends the test when it fails, so element 0 exists here. The pair
    // holds the signal first and the command second.
    EXPECT_EQ(wiring.LateBindingNames()[0].first, "ApplicationFocusSignal");
    EXPECT_EQ(wiring.LateBindingNames()[0].second, "ApplicationFocusOfflineCommand");
}

}  // namespace
