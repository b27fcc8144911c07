#include <gtest/gtest.h>

#include <string>

#include "crafting/facilities/ObservatoryFacility.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/CraftUpgradeItem.h"
#include "crafting/ui/CraftUpgradePopup.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/ui/CraftingReceiptsWindow.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "crafting/ui/ReceiptSlot.h"
#include "crafting/ui/ResourcesCraftingSlot.h"
#include "crafting/ui/ResourcesCraftingWindow.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "survivors/ui/ManagementWindow.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/ResourcesTab.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorAssignCard.h"
#include "survivors/ui/SurvivorCard.h"
#include "survivors/ui/SurvivorUpgradePopup.h"
#include "survivors/ui/SurvivorsAssignPanel.h"
#include "survivors/ui/SurvivorsButton.h"
#include "survivors/ui/SurvivorsTab.h"
#include "survivors/ui/SurvivorsWindow.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "tests/survivors/ui/SurvivorWindowsGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitsModel.h"
#include "units/resources/UnitResources.h"
#include "units/slimes/ui/SlimesAttackButton.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using namespace survivors_testing;

// A player after the sales tutorial with two idle survivors and coins, playing only by taps on
// the screen: the survivors' tab, a row, a card, confirm; the HUD's survivors button, a card,
// a buy button. Each change is on disk half a second later.
TEST(SurvivorWindowsPipeline, AssigningAndBuyingByTapsReachTheSaveDocuments) {
    SurvivorWindowsGame g;
    g.setup.content["Json/SurvivorsList.json"] = SurvivorsList({2, 3});
    g.setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 1), SurvivorRecord(1, true, 1, 1)});
    g.setup.saves["ResourcesModelSave"] = SurvivorWindowsGame::ResourcesSave({{}});
    g.setup.saves["StorageModelSave"] = R"({"stor":{"1":5000},"fresh":false})";
    // Not about the tutorials: every one is behind the player.
    g.setup.saves["TutorialModelSave"] =
        R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2},{"TutorialType":3},{"TutorialType":4},{"TutorialType":5},{"TutorialType":6},{"TutorialType":7},{"TutorialType":8},{"TutorialType":9},{"TutorialType":10},{"TutorialType":11}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
    g.Boot();
    auto& game = *g.game;
    game.Advance(1.5);  // the island's screen shows its bar
    auto& scenes = game.Game().Runtime().Scenes();
    auto* bar = scenes.FindObjectOfType<NavigationBar>(true);
    ASSERT_NE(bar, nullptr);
    NavigationBarButton* tab = nullptr;
    for (auto* b : bar->buttons)
        if (b && b->type == eNavigationBarItemType::Assigment) tab = b;
    ASSERT_NE(tab, nullptr);

    g.TapOn(tab, 0.6);
    auto& window = g.Find<ManagementWindow>();
    ASSERT_EQ(window.resourcesTab->InfoItems().size(), 1u);
    g.TapOn(window.resourcesTab->InfoItems()[0]->button, 0.3);
    auto& panel = *window.assignPanel;
    SurvivorAssignCard* first = nullptr;
    for (auto* c : panel.UnassignedCards())
        if (c->GetSurvivor()->Id() == 0) first = c;
    ASSERT_NE(first, nullptr);
    g.TapOn(first->button, 0.3);
    g.TapOn(panel.confirmButton, 0.6);
    EXPECT_TRUE(game.SaveOnDisk("ResourcesModelSave").Contains(R"({"assign":[0],"type":1)")) << game.SaveOnDisk("ResourcesModelSave");
    EXPECT_TRUE(game.SaveOnDisk("SurvivorsModelSave").Contains(R"("Id":0,"State":2,"Level":1,"CurrentExperience":30,"IsAssigned":true,"AssignedResource":1)"))
        << game.SaveOnDisk("SurvivorsModelSave");
    EXPECT_EQ(SurvivorWindowsGame::Text(window.resourcesTab->assignedSurvivorsText), "1/2");

    // Back to the island by the tab, then the HUD's survivors button.
    g.TapOn(tab, 0.6);
    EXPECT_FALSE(game.Model<WindowsService>().IsWindowOpened<ManagementWindow>());
    auto* button = scenes.FindObjectOfType<SurvivorsButton>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->_buttonHolder->ActiveInHierarchy()) << "shown once the sales tutorial is done";
    g.TapOn(button->_button, 0.6);
    auto& roster = g.Find<SurvivorsWindow>();
    ASSERT_EQ(roster.survivorsTab->UnlockedCards().size(), 2u);
    SurvivorCard* card = nullptr;
    for (auto* c : roster.survivorsTab->UnlockedCards())
        if (c->GetSurvivor()->Id() == 0) card = c;
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->upgradeNotification->ActiveSelf()) << "5000 coins buy a level";
    g.TapOn(card->button, 0.6);
    auto& popup = g.Find<SurvivorUpgradePopup>();
    EXPECT_EQ(popup.ShownSurvivor(), g.S(0));
    SurvivorAbilityItem* gathering = nullptr;
    for (auto* line : popup.abilityItems)
        if (line->AbilityType() == eSurvivorAbility::ResourceGathering) gathering = line;
    ASSERT_NE(gathering, nullptr);
    const double price = g.S(0)->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceGathering);
    g.TapOn(gathering->button, 0.6);
    EXPECT_EQ(g.S(0)->GetAbilityLevel(eSurvivorAbility::ResourceGathering), 3) << "a new game's first survivor starts at 2";
    EXPECT_EQ(SurvivorWindowsGame::Text(gathering->abilityLevel), "LVL 3");
    EXPECT_DOUBLE_EQ(game.Model<StorageModel>().Count(eStorageItem::Soft), 5000 - price);
    game.Advance(0.5);
    EXPECT_TRUE(game.SaveOnDisk("SurvivorsModelSave").Contains(R"({"Type":2,"Level":3})")) << game.SaveOnDisk("SurvivorsModelSave");
    EXPECT_TRUE(game.SaveOnDisk("StorageModelSave").Contains(std::to_string(static_cast<int>(5000 - price))))
        << game.SaveOnDisk("StorageModelSave");
}

// A player at campfire level 5 with the refinery built, playing only by taps on the screen: the
// tree's tab, a node, its craft button; the refinery's tab, a slot, a recipe; the observatory on
// the map, its upgrade button. Each change is on disk once its half-second save wait has run.
TEST(SurvivorWindowsPipeline, ANodeARecipeAndAnObservatoryUpgradeChosenByTapsReachTheSaveDocuments) {
    SurvivorWindowsGame g;
    g.setup.saves["MapFacilitiesModelSave"] = R"({"facilities":[{"type":1,"lvl":5}],"fresh":false})";
    // Bought up to the fifth campfire; the tree last looked at its fourth row (grid y 3).
    g.setup.saves["CraftUpgradesModelSave"] =
        R"({"upgrades":[{"Id":"campfire_1"},{"Id":"campfire_2"},{"Id":"unlock_stone"},{"Id":"campfire_3"},{"Id":"campfire_4"},)"
        R"({"Id":"refinery"},{"Id":"campfire_5"}],"posX":228.0,"posY":684.0,"fresh":false})";
    g.setup.saves["ResourcesCraftingModelSave"] =
        R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},)"
        R"("workbench":{"IsFeatureUnlocked":false,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"fresh":false})";
    std::string stock = SurvivorWindowsGame::ResourcesSave({{}, {}});
    for (const char* r : {R"("type":1,"stype":0,"amt":0)", R"("type":2,"stype":0,"amt":0)"})
        stock.replace(stock.find(r), std::string(r).size(), std::string(r).substr(0, std::string(r).size() - 1) + "1000");
    g.setup.saves["ResourcesModelSave"] = stock;
    g.setup.saves["StorageModelSave"] = R"({"stor":{"1":50000},"fresh":false})";
    std::string finished;
    for (int t = 1; t <= 11; ++t) finished += (t > 1 ? "," : "") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
    g.setup.saves["TutorialModelSave"] = R"({"active":0,"fin":[)" + finished + R"(],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
    g.Boot();
    auto& game = *g.game;
    game.Advance(1.5);
    auto& scenes = game.Game().Runtime().Scenes();
    auto* bar = scenes.FindObjectOfType<NavigationBar>(true);
    ASSERT_NE(bar, nullptr);
    auto tab = [&](eNavigationBarItemType type) -> NavigationBarButton* {
        for (auto* b : bar->buttons)
            if (b && b->type == type) return b;
        return nullptr;
    };
    auto& windows = game.Model<WindowsService>();
    // The models write half a second after their last change: the document is looked at each
    // frame for up to 0.8 s after the tap.
    auto onDiskSoon = [&](const char* document, const char* part) {
        for (int frame = 0; frame < 48 && !game.SaveOnDisk(document).Contains(part); ++frame) game.Frame();
        return game.SaveOnDisk(document).Contains(part);
    };

    // The tree: a node on the remembered row, its popup, the craft button.
    ASSERT_NE(tab(eNavigationBarItemType::CraftUpgrades), nullptr);
    g.TapOn(tab(eNavigationBarItemType::CraftUpgrades), 0.6);
    auto& tree = g.Find<CraftUpgradesWindow>();
    auto* node = game.Model<CraftUpgradesModel>().FindUpgrade("deposit_capacity_1");
    ASSERT_TRUE(node && node->State() == eState::Unlocked);
    g.TapOn(tree.ItemOf(*node), 0.6);
    auto& popup = g.Find<CraftUpgradePopup>();
    ASSERT_TRUE(popup.craftButton->IsInteractable());
    g.TapOn(popup.craftButton);
    EXPECT_EQ(node->State(), eState::Purchased);
    EXPECT_FALSE(windows.IsWindowOpened<CraftUpgradePopup>());
    EXPECT_TRUE(onDiskSoon("CraftUpgradesModelSave", R"({"Id":"deposit_capacity_1"})")) << game.SaveOnDisk("CraftUpgradesModelSave");
    g.TapOn(tab(eNavigationBarItemType::CraftUpgrades), 0.6);
    ASSERT_FALSE(windows.IsAnyWindowOpened());

    // The refinery: its first slot, the recipe list, the planks.
    ASSERT_NE(tab(eNavigationBarItemType::Refinery), nullptr);
    g.TapOn(tab(eNavigationBarItemType::Refinery), 0.6);
    auto& refinery = g.Find<ResourcesCraftingWindow>();
    ASSERT_FALSE(refinery.SpawnedSlots().empty());
    auto* slot = refinery.SpawnedSlots()[0];
    ASSERT_EQ(slot->ShownFace(), ResourcesCraftingSlot::Face::Empty);
    g.TapOn(slot->_emptySelectButton, 0.6);
    auto& list = g.Find<CraftingReceiptsWindow>();
    ASSERT_FALSE(list.SpawnedReceipts().empty());
    g.TapOn(list.SpawnedReceipts()[0]->_activeSelectButton);
    EXPECT_EQ(slot->ShownFace(), ResourcesCraftingSlot::Face::Active);
    EXPECT_TRUE(onDiskSoon("ResourcesCraftingModelSave", R"({"ID":0,"Unlocked":true,"HasReceiptsInUse":true,"ReceiptdInfo":{"ReceiptID":1,)"))
        << game.SaveOnDisk("ResourcesCraftingModelSave");
    g.TapOn(tab(eNavigationBarItemType::Refinery), 0.6);
    ASSERT_FALSE(windows.IsAnyWindowOpened());

    // The observatory, brought into view and tapped on the map; its upgrade button.
    auto* building = scenes.FindObjectOfType<ObservatoryFacility>(true);
    ASSERT_NE(building, nullptr);
    auto& camera = game.Model<CameraController>();
    camera.LookAtPoint(building->GetTransform().Position());
    camera.FocusStop(true, true);
    game.Frame();
    game.TapWorld(building->GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f), 0.6);
    auto& observatory = g.Find<ObservatoryWindow>();
    ASSERT_TRUE(observatory._upgradeButton->IsInteractable());
    g.TapOn(observatory._upgradeButton);
    EXPECT_TRUE(game.Model<ObservatoryModel>().IsUpgradeInProgress());
    EXPECT_TRUE(onDiskSoon("ObservatoryModelSave", R"({"lvl":1,"timer":)")) << game.SaveOnDisk("ObservatoryModelSave");
    EXPECT_FALSE(game.SaveOnDisk("ObservatoryModelSave").Contains(R"("timer":0.0)"));
    g.TapOn(observatory._closeButton, 0.6);
    ASSERT_FALSE(windows.IsAnyWindowOpened());

    // The roster's close button lies under the slimes' attack button, which steps aside while a
    // window is open: the tap closes the roster and opens nothing else.
    auto* slimes = scenes.FindObjectOfType<SlimesAttackButton>(true);
    ASSERT_TRUE(slimes && slimes->_holder && slimes->_holder->ActiveInHierarchy()) << "the attack button shows on the island";
    auto* roster = scenes.FindObjectOfType<SurvivorsButton>(true);
    ASSERT_NE(roster, nullptr);
    g.TapOn(roster->_button, 0.6);
    auto& survivors = g.Find<SurvivorsWindow>();
    g.TapOn(survivors.closeButton, 0.6);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

// On the shipped island a tap on survivor 0 through the camera's ray opens its upgrade window
// with the camera on it; once it gathers, the first tap only hurries it, and a tap on the
// hurried survivor opens the window again.
TEST(SurvivorWindowsPipeline, ATapOnASurvivorOpensItsUpgradeWindowUnlessItHurriesItsGathering) {
    auto game = testing::TestGame::BootOnTheIsland();
    auto& windows = game->Model<WindowsService>();
    Unit* unit = game->Model<UnitsModel>().GetUnitBySurvivorID(0);
    ASSERT_NE(unit, nullptr) << "survivor 0 is spawned with the map";
    auto& camera = game->Model<CameraController>();
    auto tap = [&] { game->TapWorld(unit->Position() + glm::vec3(0.f, 0.9f, 0.f), 0.6); };
    auto shown = [&]() -> SurvivorUpgradeWindow* { return game->Game().Runtime().Scenes().FindObjectOfType<SurvivorUpgradeWindow>(); };

    tap();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->ShownSurvivor(), game->Model<SurvivorsModel>().GetSurvivor(0));
    EXPECT_TRUE(camera.IsFollowing());
    windows.CloseAllWindows(true);
    game->Advance(0.6);
    ASSERT_FALSE(windows.IsWindowOpened<SurvivorUpgradeWindow>());

    game->Signal<SurvivorAssignSignal>(game->Model<SurvivorsModel>().GetSurvivor(0),
                                       game->Model<ResourcesModel>().GetRawResource(eResourceItem::Wood));
    auto& load = *unit->Controllers().Resources;
    for (int i = 0; i < 40 * 60 && !load.IsCollectingResource(); ++i) game->Frame();
    ASSERT_TRUE(load.IsCollectingResource()) << "survivor 0 reaches a tree within 40 s";
    ASSERT_FALSE(load.IsCollectionSpeedUp());
    game->TapWorld(unit->Position() + glm::vec3(0.f, 0.9f, 0.f));
    EXPECT_TRUE(load.IsCollectionSpeedUp());
    game->Advance(0.6);
    EXPECT_FALSE(windows.IsWindowOpened<SurvivorUpgradeWindow>()) << "the hurrying tap opens nothing";

    ASSERT_TRUE(load.IsCollectingResource());
    tap();
    ASSERT_TRUE(windows.IsWindowOpened<SurvivorUpgradeWindow>());
    EXPECT_EQ(shown()->ShownSurvivor(), game->Model<SurvivorsModel>().GetSurvivor(0));
}

}  // namespace
}  // namespace campfire
