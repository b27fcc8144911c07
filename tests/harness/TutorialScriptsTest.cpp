#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <glm/geometric.hpp>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/carousel/ui/CarouselButton.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "shop/wheel/ui/LuckyWheelButton.h"
#include "ui/windows/WindowsService.h"
#include "shop/rewarded/RewardedModel.h"
#include "survivors/locked/IdleLocledSpawner.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "core/saves/LocalSaveManagerService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "progression/cutscene/StartCutsceneManager.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/scripts/TutorialScripts.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialDriver.h"
#include "tests/support/FolderWrites.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "units/animation/AnimationsTrigger.h"
#include "world/camera/CameraController.h"
#include "world/hud/MoneyHUD.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;
using campfire::testing::TutorialDriver;

NavigationBarButton* Tab(TestGame& game, eNavigationBarItemType type) {
    for (auto* b : game.Game().Runtime().Scenes().FindObjectsOfType<NavigationBarButton>(true))
        if (b->type == type) return b;
    return nullptr;
}

// Once a script is over the game is the player's again.
void ExpectHandedBack(TestGame& game, double settle = 0.5) {
    auto& utils = game.Model<TutorialUtilsModel>();
    game.Advance(settle);
    EXPECT_FALSE(game.Model<LocalSaveManagerService>().IsSaveBlocked());
    EXPECT_FLOAT_EQ(game.Game().Runtime().Time().TimeScale(), 1.f);
    EXPECT_FALSE(game.Model<UiOverlayInputBlockerController>().IsUiBlocked());
    EXPECT_FALSE(utils.Pointer() && utils.Pointer()->Object().ActiveSelf()) << "the hand is gone";
    EXPECT_FALSE(utils.Shading() && utils.Shading()->Object().ActiveSelf()) << "the shading is gone";
    EXPECT_FALSE(utils.BottomShading() && utils.BottomShading()->Object().ActiveSelf());
    auto& camera = game.Model<CameraController>();
    EXPECT_EQ(camera.LockState(), InputLock::Free);
    EXPECT_FALSE(camera.IsFollowing());
    EXPECT_FALSE(camera.IsFocusing());
}

// Plays the opening cutscene to its end, as its animation events would.
void PlayTheCutscene(TestGame& game) {
    auto managers = game.Game().Runtime().Scenes().FindObjectsOfType<StartCutsceneManager>();
    ASSERT_EQ(managers.size(), 1u);
    game.Advance(0.3);
    auto* trigger = managers.front()->_trigger;
    for (int i = 0; i < 3; ++i) trigger->TriggerOnExit(eAnimationTrigger::SequenceExit);
    game.Advance(0.5);
    trigger->TriggerOnExit(eAnimationTrigger::SequenceExit);
    game.Advance(8.0);
    ASSERT_TRUE(game.Model<TutorialModel>().IsCinematicFinished());
}

// A new player's first launch: the first script runs through the cutscene, its dialogs and the
// assignment panel to its end; the castaway is at work and nothing was saved before the end.
TEST(TutorialScripts, TheFirstLaunchRunsTheFirstAssignmentToItsEnd) {
    TestGame::Options o;
    o.tutorialsDone = false;
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T1_SurvivorsAssignment));
    PlayTheCutscene(*game);
    testsupport::FolderWrites writes(game->DataDir() / "QV" / "Saves", ".jsf");
    writes.Take();

    TutorialDriver driver(*game, eTutorials::T1_SurvivorsAssignment);
    const auto run = driver.Run();
    ASSERT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? " (marker there)" : "") << (run.handShown ? " (hand shown)" : "");
    EXPECT_EQ(run.framesWithSavesFree, 0);
    EXPECT_EQ(run.taps, (std::vector<std::string>{"AssignNavigationButton", "ResourceInfoItem", "FirstSurvivorAssignCard",
                                                  "AssignNavigationButton"}));
    game->SaveOnDisk("TutorialModelSave");
    for (const auto& [name, n] : writes.Take()) EXPECT_EQ(n, 1) << name << " landed more than once at the end";
    EXPECT_EQ(driver.AnalyticsSteps(), (std::vector<int>{0, 1, 2, 3}));
    Survivor* me = game->Model<SurvivorsModel>().GetSurvivor(0);
    ASSERT_TRUE(me);
    EXPECT_TRUE(me->IsAssigned()) << "the castaway was sent to work";
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"({"TutorialType":1})"));
    ExpectHandedBack(*game);
}

// The sales script from a game whose first assignment is done: its first click is the claim of the
// completed mission on the real mission item.
TEST(TutorialScripts, TheResourceSalesOpenTheStorageAndSellTheWood) {
    TestGame::Options o;
    o.tutorialsDone = false;
    o.preparedData = {"SurvivorsAssignmentDone"};
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    ASSERT_FALSE(tutorials.IsAnyTutorialRunning());
    auto* storageTab = Tab(*game, eNavigationBarItemType::Storage);
    ASSERT_TRUE(storageTab);
    EXPECT_TRUE(storageTab->IsLocked());
    game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 200);
    game->Advance(0.2);

    const double soft = game->Model<StorageModel>().Count(eStorageItem::Soft);
    // The gathered wood completes the first mission, whose completion starts the sales tutorial.
    if (!tutorials.IsTutorialActive(eTutorials::T2_ResourceSales)) tutorials.StartTutorial(eTutorials::T2_ResourceSales);
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T2_ResourceSales));

    TutorialDriver driver(*game, eTutorials::T2_ResourceSales);
    const auto run = driver.Run();
    EXPECT_EQ(run.framesWithSavesFree, 0);
    EXPECT_FALSE(storageTab->IsLocked()) << "unlocked before its first click";
    EXPECT_GT(game->Model<StorageModel>().Count(eStorageItem::Soft), soft) << "the wood was sold";
    EXPECT_DOUBLE_EQ(game->Model<ResourcesModel>().ResourceAmount(eResourceItem::Wood), 0.0);
    ASSERT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? " (marker there)" : "") << (run.handShown ? " (hand shown)" : "");
    EXPECT_FALSE(Tab(*game, eNavigationBarItemType::Shop)->IsLocked());
    EXPECT_EQ(driver.AnalyticsSteps(), (std::vector<int>{0, 1}));
    ExpectHandedBack(*game);
}

}  // namespace

namespace {

// The refinery's tutorial gives 1000 wood and one token: its first recipe must take nothing but
// wood, no more than that, and its whole craft time must cost exactly the token it gives.
TEST(TutorialScripts, TheFirstRefineryRecipeTakesOnlyTheGivenWoodAndItsSkipCostsTheGivenToken) {
    auto game = TestGame::BootTutorialsDone();
    const auto& receipts = game->Model<ResourcesCraftingModel>().RefineryReceipts();
    const CraftingReceipt* first = nullptr;
    for (const auto& r : receipts)
        if (!first || r.OrderIndex() < first->OrderIndex()) first = &r;
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->Input().empty());
    for (const auto& input : first->Input()) {
        EXPECT_EQ(input.ResourceType, eResourceItem::Wood) << first->Name();
        EXPECT_LE(input.Count, 1000) << first->Name();
    }
    EXPECT_EQ(game->Model<RewardedModel>().GetRequiredTokensForSkipTime(first->TimeToCraft()), 1) << first->TimeToCraft() << " s";
}

// The gacha tutorial needs the expedition: the castaway whose freeing starts it must stand where
// only the campfire level that opens the expedition first reaches.
TEST(TutorialScripts, SurvivorTwoIsFreedByTheLevelThatOpensTheExpedition) {
    auto game = TestGame::BootTutorialsDone();
    const MapFacility* campfire = game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire);
    ASSERT_TRUE(campfire);
    IdleLocledSpawner* two = nullptr;
    for (auto* spawner : game->Game().Runtime().Scenes().FindObjectsOfType<IdleLocledSpawner>(true))
        if (spawner->UnitID() == 2) two = spawner;
    ASSERT_TRUE(two);
    const float d = glm::distance(two->GetTransform().Position(), campfire->Position());
    int level = 0;
    while (level <= campfire->MaxLevel() && static_cast<float>(campfire->GetBalanceValue(eFormulaParams::Range, level)) < d) ++level;
    EXPECT_EQ(level, PickaxeModel::kUnlockCampfireLevel) << "survivor 2 stands " << d << " from the fire";
}

}  // namespace

namespace {

// Every later script from a save where its situation holds, played by the driver as far as the
// game's windows go today. `stopsAt` 0: it runs to its end; else the step (counted as in its
// table) whose marker never comes, and that marker.
struct ScriptCase {
    const char* name;
    eTutorials tutorial;
    const char* data;
    // What makes it start: nothing when the save alone does.
    std::function<void(TestGame&)> start;
    int stopsAt;
    const char* stopsOn;
    // What the end sets going plays out first (the campfire's upgrade holds input and camera).
    double settle = 0.5;
};

void ByHand(TestGame& game, eTutorials t) { game.Model<TutorialModel>().StartTutorial(t); }

TEST(TutorialScripts, EachScriptRunsFromItsSaveAsFarAsTheGameGoes) {
    const ScriptCase cases[] = {
        // The mission asks for the campfire upgrade the player can pay: the popup's button takes no tap without.
        {"craft upgrades", eTutorials::T3_CraftUpgrades, "CraftUpgradesTutorialWaits",
         [](TestGame& g) {
             g.Model<ResourcesModel>().AddResource(eResourceItem::Wood, 60);
             g.Model<StorageModel>().Add(eStorageItem::Soft, 40);
             // The new level frees a castaway, whose dialog would pause the game after the tutorial.
             g.Model<TutorialModel>().SetDialogsDisabled();
             ByHand(g, eTutorials::T3_CraftUpgrades);
         },
         0, "", 25.0},
        {"second survivor", eTutorials::T4_SecondSurvivorAssignment, "SurvivorOneFreed", nullptr, 0, ""},
        {"night zone", eTutorials::T5_NightZone, "NightZoneWaits",
         [](TestGame& g) { g.Model<SurvivorsModel>().SetSurvivorDangerZoneStatus(0, true); }, 0, ""},
        // Started without a battle: the camera has no fighter to follow and says so.
        {"first fight", eTutorials::T6_FirstFight, "FirstFightWaits",
         [](TestGame& g) {
             testsupport::AllowLog("no (unit|survivor in a battle) (for the camera )?to follow");
             ByHand(g, eTutorials::T6_FirstFight);
         },
         0, ""},
        {"next region", eTutorials::T7_NextRegionInfo, "SurvivorFourFreed", nullptr, 0, ""},
        {"refinery", eTutorials::T9_RefineryIntroduction, "RefineryBuilt", nullptr, 0, ""},
        {"slimes", eTutorials::T10_SlimesIntroduction, "SurvivorThreeFreed", nullptr, 0, ""},
        {"shop", eTutorials::T11_ShopIntroduction, "ShopTutorialWaits", [](TestGame& g) { ByHand(g, eTutorials::T11_ShopIntroduction); },
         0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame::Options o;
        o.tutorialsDone = false;
        o.preparedData = {c.data};
        auto game = TestGame::Boot(std::move(o));
        auto& tutorials = game->Model<TutorialModel>();
        if (c.start) c.start(*game);
        game->Frame();
        ASSERT_TRUE(tutorials.IsTutorialActive(c.tutorial)) << "running: " << static_cast<int>(tutorials.CurrentTutorialRunning());
        TutorialDriver driver(*game, c.tutorial);
        const auto run = driver.Run();
        EXPECT_EQ(run.framesWithSavesFree, 0) << "saves held throughout";
        if (c.stopsAt == 0) {
            EXPECT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? " (marker there)" : "") << (run.handShown ? " (hand shown)" : "");
            EXPECT_EQ(driver.AnalyticsSteps(), (std::vector<int>{0, 1}));
            ExpectHandedBack(*game, c.settle);
            continue;
        }
        EXPECT_FALSE(run.completed);
        EXPECT_EQ(run.stoppedAtStep, c.stopsAt);
        EXPECT_EQ(driver.AnalyticsSteps(), (std::vector<int>{0}));
        if (*c.stopsOn == '\0') continue;  // a wait for a window the driver does not play
        EXPECT_EQ(run.stoppedOn, std::string("a click on \"") + c.stopsOn + "\"");
        EXPECT_TRUE(game->Logged(std::string("waits for the marker [") + c.stopsOn + "]")) << "the wait says so after 10 s";
    }
}

}  // namespace

namespace {

// The gacha tutorial from the save of a player whose campfire has just freed survivor 2, played by
// the hand alone: the three first loots equipped, the first boss beaten, its box opened card by
// card, the box's head item equipped from the inventory. The saves wait for its end, and the bonus
// carousel and the wheel open after it.
TEST(TutorialScripts, TheGachaTutorialPlaysTheFirstExpeditionToTheEquippedHeadItem) {
    TestGame::Options o;
    o.tutorialScripts = std::make_shared<TutorialScripts>();
    o.tutorialsDone = false;
    o.preparedData = {"SurvivorTwoFreed"};
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    game->Frame();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T8_Gacha)) << "running: " << static_cast<int>(tutorials.CurrentTutorialRunning());
    auto& carousel = game->Model<RewardedCarouselModel>();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    EXPECT_FALSE(carousel.IsFeatureActive());
    EXPECT_FALSE(wheel.IsFeatureActive());
    testsupport::FolderWrites writes(game->DataDir() / "QV" / "Saves", ".jsf");
    writes.Take();

    TutorialDriver driver(*game, eTutorials::T8_Gacha);
    const auto run = driver.Run(90.0);  // the boss fight runs long
    ASSERT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? " (marker there)" : "") << (run.handShown ? " (hand shown)" : "");
    EXPECT_EQ(run.framesWithSavesFree, 0) << "saves held throughout";
    EXPECT_EQ(run.taps, (std::vector<std::string>{"PickaxeNavigationButton", "PickaxeLootButton", "PickaxeEquipButton", "PickaxeLootButton",
                                                  "PickaxeEquipButton", "PickaxeLootButton", "PickaxeEquipButton", "PickaxeBossButton",
                                                  "PickaxeFightButton", "PickaxeRewardClaimButton", "EquipmentNavigationButton",
                                                  "GachaInventoryItem", "GachaItemEquipButton"}));
    game->SaveOnDisk("TutorialModelSave");
    for (const auto& [name, n] : writes.Take()) EXPECT_EQ(n, 1) << name << " landed more than once at the end";
    EXPECT_EQ(driver.AnalyticsSteps(), (std::vector<int>{0, 1}));

    // The three fixed loots are worn, the first boss is behind, its box was the first opened.
    auto& pickaxe = game->Model<PickaxeModel>();
    for (ePickaxeItemType type : PickaxeLootGenerator::START_LOOT_ITEMS) {
        const auto& worn = pickaxe.BattleData().PlayerEquip();
        EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [type](const PickaxePlayerEquip& e) {
            return e.SlotType == type && e.ItemRarity == static_cast<std::int32_t>(ePickaxeRarity::Common) && e.Level == 1;
        })) << "no first loot of type " << static_cast<int>(type);
    }
    EXPECT_EQ(pickaxe.BattleData().BossIndex(), 1);
    EXPECT_EQ(game->Model<GachaLootBoxesModel>().SaveData->OpenLootBoxesCount, 1);
    EXPECT_FALSE(game->Model<WindowsService>().IsWindowOpened<GachaLootBoxWindow>());
    // The box's first item is a head item, and it is the one equipped.
    const auto equipped = game->Model<GachaItemsModel>().GetEquippedItems();
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped.front()->Type(), eGachaItemType::Head);
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"({"TutorialType":8})"));

    EXPECT_TRUE(carousel.IsFeatureActive());
    EXPECT_TRUE(wheel.IsFeatureActive());
    const float rest = carousel.CurrentTimeLeft();
    game->Advance(1.0);
    EXPECT_LT(carousel.CurrentTimeLeft(), rest) << "the carousel rests towards its first offer";
    ExpectHandedBack(*game);

    // The bonus buttons are the island's: the expedition entered by its tab hides them, leaving it
    // brings them back.
    auto wheels = game->Game().Runtime().Scenes().FindObjectsOfType<LuckyWheelButton>(true);
    auto carousels = game->Game().Runtime().Scenes().FindObjectsOfType<CarouselButton>(true);
    ASSERT_EQ(wheels.size(), 1u);
    ASSERT_EQ(carousels.size(), 1u);
    ASSERT_NE(wheels.front()->_buttonHolder, nullptr);
    ASSERT_NE(carousels.front()->_showTransform, nullptr);
    auto shown = [&] {
        return std::make_pair(wheels.front()->_buttonHolder->ActiveInHierarchy(),
                              carousels.front()->_showTransform->Object().ActiveInHierarchy());
    };
    ASSERT_FALSE(pickaxe.IsPickaxeActive()) << "the inventory was opened from the expedition's bar, which leaves it";
    EXPECT_EQ(shown(), std::make_pair(true, true));
    for (const bool onExpedition : {true, false}) {
        game->TapOn(Tab(*game, eNavigationBarItemType::Pickaxe), 1.0);
        ASSERT_EQ(pickaxe.IsPickaxeActive(), onExpedition);
        EXPECT_EQ(shown(), std::make_pair(!onExpedition, !onExpedition)) << (onExpedition ? "on the expedition" : "back on the island");
    }
}

}  // namespace

namespace {

// A new player's campfire reaching the level that opens the expedition, from the save the game
// reaches before it (the first six scripts done): the upgrade's show frees the castaways, their
// scripts start in turn, and the gacha tutorial's first loot run goes out rather than being
// refused.
TEST(TutorialScripts, TheCampfiresThirdLevelStartsTheGachaTutorialAndItsFirstLoot) {
    const auto data = std::filesystem::temp_directory_path() / ("third-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / "SurvivorOneFreed", data, std::filesystem::copy_options::recursive);
    testsupport::PutSaveDocument(data, "TutorialModelSave",
                                 R"({"active":6,"fin":[{"TutorialType":1},{"TutorialType":2},{"TutorialType":3},{"TutorialType":4},{"TutorialType":5},{"TutorialType":6}],"cin_finish":true,"dial_dis":false,"speed_up":true,"fresh":false})");
    {
        TestGame::Options o;
        o.tutorialScripts = std::make_shared<TutorialScripts>();
        o.tutorialsDone = false;
        o.dataDir = data;
        auto game = TestGame::Boot(std::move(o));
        auto& tutorials = game->Model<TutorialModel>();
        game->Advance(1.0);
        ASSERT_FALSE(tutorials.IsAnyTutorialRunning());
        // The freed castaways' dialogs are the player's to close; they are not what this is about.
        tutorials.SetDialogsDisabled();
        game->Signal<UpgradeCampfireSignal>();
        ASSERT_EQ(game->Model<MapFacilitiesModel>().CampfireLevel(), PickaxeModel::kUnlockCampfireLevel);
        for (int i = 0; i < 60 * 40 && !tutorials.IsAnyTutorialRunning(); ++i) game->Frame();
        ASSERT_TRUE(tutorials.IsAnyTutorialRunning()) << "the new level starts a castaway's script";
        // Another castaway freed with the same level has his script first; the gacha one follows it.
        if (!tutorials.IsTutorialActive(eTutorials::T8_Gacha)) {
            const eTutorials first = tutorials.CurrentTutorialRunning();
            const auto run = TutorialDriver(*game, first).Run();
            ASSERT_TRUE(run.completed) << static_cast<int>(first) << " stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn;
            game->Frame();
        }
        ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T8_Gacha)) << "running: " << static_cast<int>(tutorials.CurrentTutorialRunning());
        const double picks = game->Model<StorageModel>().Count(eStorageItem::Pickaxe);
        const auto run = TutorialDriver(*game, eTutorials::T8_Gacha).Run(12.0, 18);
        EXPECT_EQ(run.stoppedAtStep, 18) << "the loot popup is up: " << run.stoppedOn;
        EXPECT_FALSE(game->Logged("no loot run before the expedition's tutorial has started"));
        EXPECT_EQ(game->Model<StorageModel>().Count(eStorageItem::Pickaxe), picks - 1.0) << "the tutorial's loot run took its pick";
    }
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

// A game killed during the refinery's tutorial never wrote its gifts: the relaunch runs it from
// its first step and gives the wood and the token again, once.
TEST(TutorialScripts, TheRefineryTutorialGivesItsWoodAndTokenAgainAfterAKill) {
    const auto data = std::filesystem::temp_directory_path() / ("refinery-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    double wood = 0, tokens = 0;
    {
        TestGame::Options o;
        o.tutorialsDone = false;
        o.preparedData = {"RefineryBuilt"};
        o.dataDir = data;
        auto game = TestGame::Boot(std::move(o));
        ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T9_RefineryIntroduction));
        wood = game->Model<ResourcesModel>().ResourceAmount(eResourceItem::Wood) - 1000;
        tokens = game->Model<StorageModel>().Count(eStorageItem::SpeedUpToken) - 1;
        TutorialDriver(*game, eTutorials::T9_RefineryIntroduction).Run(12.0, 30);
        EXPECT_TRUE(game->Model<LocalSaveManagerService>().IsSaveBlocked());
    }  // gone without a word: the saves were held
    TestGame::Options o;
    o.tutorialsDone = false;
    o.dataDir = data;
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T9_RefineryIntroduction)) << "restarted from its first step";
    EXPECT_DOUBLE_EQ(game->Model<ResourcesModel>().ResourceAmount(eResourceItem::Wood), wood + 1000);
    EXPECT_DOUBLE_EQ(game->Model<StorageModel>().Count(eStorageItem::SpeedUpToken), tokens + 1);
    const auto run = TutorialDriver(*game, eTutorials::T9_RefineryIntroduction).Run();
    EXPECT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? " (marker there)" : "") << (run.handShown ? " (hand shown)" : "");
    EXPECT_DOUBLE_EQ(game->Model<StorageModel>().Count(eStorageItem::SpeedUpToken), tokens) << "the skip spent the token it gave";
    game.reset();
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

// The second survivor's tutorial ends on his free card: once he is at work it does not start,
// or it would wait there for ever with the saves held.
TEST(TutorialScripts, TheSecondSurvivorTutorialWaitsForAFreeSurvivor) {
    TestGame::Options o;
    o.tutorialsDone = false;
    o.preparedData = {"SurvivorOneFreed"};
    auto game = TestGame::Boot(std::move(o));
    auto& tutorials = game->Model<TutorialModel>();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T4_SecondSurvivorAssignment)) << "freed and waiting for work";
    // Held back (by the campfire's upgrade, say) while the player puts him to work.
    tutorials.CompleteCurrentActiveTutorial();
    std::erase_if(tutorials.SaveData->CompletedTutorials,
                  [](const TutorialInfo& t) { return t.TutorialType == eTutorials::T4_SecondSurvivorAssignment; });
    EXPECT_EQ(tutorials.GetNextTutorialToStart(), eTutorials::T4_SecondSurvivorAssignment);
    AssignSurvivor(*game, 1, eResourceItem::Wood);
    game->Frame();
    ASSERT_TRUE(game->Model<SurvivorsModel>().GetSurvivor(1)->IsAssigned());
    EXPECT_EQ(tutorials.GetNextTutorialToStart(), eTutorials::Undefined);
}

}  // namespace
