/*
 * Checks the survivors roster window and the HUD button in a booted game. RosterGame boots from
 * the same save before each of its tests; Open then shows the window, and the static helpers turn
 * the tab's cards into plain lists to compare. The tests change coins, experience or the unlocked
 * survivors while the roster is open and expect the same tab to follow without being reopened. The
 * last test builds its own game, because it needs a launch state that the fixture's SetUp does not
 * give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TutorialScriptTable.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "survivors/ui/SurvivorCard.h"
#include "survivors/ui/SurvivorLockedCard.h"
#include "survivors/ui/SurvivorUpgradePopup.h"
#include "survivors/ui/SurvivorsButton.h"
#include "survivors/ui/SurvivorsTab.h"
#include "survivors/ui/SurvivorsWindow.h"
#include "tests/survivors/ui/SurvivorWindowsGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/ShowHUDAbovePopupSignal.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using namespace survivors_testing;

// Levels 4, 7 and 5 unlocked, survivor 3 tied up; the next ability level costs 80 for each of
// survivors 0 (abilities at 2, as a new game starts it) and 1, 120 for survivor 2; the player
// holds 90 coins.
struct RosterGame : ::testing::Test, SurvivorWindowsGame {
    void SetUp() override {
        setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1, 1});
        setup.saves["SurvivorsModelSave"] = SurvivorsSave(
            {SurvivorRecord(0, true, 4, 1), SurvivorRecord(1, true, 7, 1), SurvivorRecord(2, true, 5, 1), SurvivorRecord(3, false, 2)});
        setup.saves["StorageModelSave"] = R"({"stor":{"1":90},"fresh":false})";
        setup.saves["TutorialModelSave"] =
            R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
        Boot();
    }
    SurvivorsWindow& Open() {
        EXPECT_TRUE(game->OpenWindow(std::make_shared<SurvivorsWindowRequest>(), 0.6));
        return Find<SurvivorsWindow>();
    }
    // Gives the order of the tab's own list, while ShownOrder gives the order of the objects in
    // the scene. Both are compared because a list could be sorted again without its cards being
    // moved on screen.
    static std::vector<int> Levels(const SurvivorsTab& tab) {
        std::vector<int> out;
        for (auto* c : tab.UnlockedCards()) out.push_back(c->GetSurvivor()->Level());
        return out;
    }
    static std::vector<int> ShownOrder(const SurvivorsTab& tab) {
        std::vector<std::pair<int, int>> bySibling;
        for (auto* c : tab.UnlockedCards()) bySibling.push_back({c->Object().SiblingIndex(), c->GetSurvivor()->Level()});
        // Pairs compare by sibling index first, so the levels come out in scene order; cards under
        // one parent have different indices, so the level never decides.
        std::sort(bySibling.begin(), bySibling.end());
        std::vector<int> out;
        for (auto& p : bySibling) out.push_back(p.second);
        return out;
    }
    std::vector<bool> Marks(const SurvivorsTab& tab) {
        // Indexed by survivor id and not by card position, so a change of order does not move the
        // marks. There is room for ids 0 to 2, so this may only be called while survivor 3 is
        // locked.
        std::vector<bool> out(3);
        for (auto* c : tab.UnlockedCards()) out[static_cast<std::size_t>(c->GetSurvivor()->Id())] = c->upgradeNotification->ActiveSelf();
        return out;
    }
};

TEST_F(RosterGame, CardsGoByLevelCarryTheAffordableMarkAndFollowLevelUps) {
    auto& tab = *Open().survivorsTab;
    EXPECT_EQ(Levels(tab), (std::vector<int>{7, 5, 4}));
    EXPECT_EQ(ShownOrder(tab), (std::vector<int>{7, 5, 4}));
    ASSERT_EQ(tab.LockedCards().size(), 1u);
    EXPECT_TRUE(tab.lockedPanel->ActiveSelf());
    for (auto* c : tab.UnlockedCards()) EXPECT_TRUE(c->levelContainer->ActiveSelf());
    EXPECT_EQ(Text(tab.UnlockedCards()[0]->level), "7");

    // 90 coins afford the next levels of survivors 0 and 1, not survivor 2's.
    const double price2 = S(2)->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceGathering);
    ASSERT_EQ(price2, 120);
    ASSERT_EQ(S(1)->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceGathering), 80);
    EXPECT_EQ(Marks(tab), (std::vector<bool>{true, true, false}));
    auto& wallet = game->Model<StorageModel>();
    // 90 + 30 = 120 is exactly survivor 2's price, so this also fixes the edge: having just enough
    // counts as affordable.
    wallet.Add(eStorageItem::Soft, 30);
    EXPECT_TRUE(Marks(tab)[2]) << "earning coins shows the mark at once";
    wallet.Take(eStorageItem::Soft, wallet.Count(eStorageItem::Soft));
    EXPECT_EQ(Marks(tab), (std::vector<bool>{false, false, false}));

    // Survivor 0 (level 4) reaches level 6: the order becomes 7, 6, 5, and its card redraws.
    S(0)->AddExperience(S(0)->NextLevelXp() - S(0)->CurrentLevelXp());
    S(0)->AddExperience(S(0)->NextLevelXp() - S(0)->CurrentLevelXp());
    ASSERT_EQ(S(0)->Level(), 6);
    EXPECT_EQ(Levels(tab), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(ShownOrder(tab), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(Text(tab.UnlockedCards()[1]->level), "6");
}

TEST_F(RosterGame, ALockedCardSaysHowToFreeItsSurvivorAndAnUnlockedOneOpensItsPopup) {
    auto& window = Open();
    auto& tab = *window.survivorsTab;
    auto& alerts = game->Model<AlertsModel>();
    TapOn(tab.LockedCards()[0]->button, 0.2);
    ASSERT_TRUE(alerts.IsOnScreen(typeid(CustomTextAlertRequest)));
    auto* alert = dynamic_cast<CustomTextAlert*>(alerts.Find(typeid(CustomTextAlertRequest)));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Text(alert->_textLabel), "UPGRADE CAMPFIRE TO UNLOCK");
    ASSERT_NE(alert->Data(), nullptr);
    EXPECT_FLOAT_EQ(alert->Data()->PositionUV, 0.6f);
    EXPECT_FLOAT_EQ(alert->Data()->Duration, 1.5f);
    // With the 0.2 s of the tap about 1.2 s have passed, still under 1.5; the further 2 s go well
    // beyond it.
    game->Advance(1.0);
    EXPECT_TRUE(alerts.IsOnScreen(typeid(CustomTextAlertRequest))) << "shown for 1.5 s";
    game->Advance(2.0);
    EXPECT_FALSE(alerts.IsOnScreen(typeid(CustomTextAlertRequest)));
    TapOn(tab.LockedCards()[0]->button, 0.2);
    EXPECT_TRUE(alerts.IsOnScreen(typeid(CustomTextAlertRequest))) << "each tap asks again";

    // A survivor freed while the roster is open moves from the locked section to the cards.
    Survivors().UnlockSurvivor(3, false);
    game->Advance(0.1);
    EXPECT_EQ(tab.UnlockedCards().size(), 4u);
    EXPECT_TRUE(tab.LockedCards().empty());
    EXPECT_FALSE(tab.lockedPanel->ActiveSelf()) << "no locked survivor left: no locked section";

    // A card opens the popup over the roster, with the HUD's counters above it until it closes.
    std::vector<bool> hudAbove;
    auto& above = game->Model<ShowHUDAbovePopupSignal>();
    // Listening starts before the tap so that the popup's opening is caught. The lambda holds
    // hudAbove by reference, so the vector has to outlive the listener; it is declared first and
    // listening is reset before the comparison. The exact match also fails if a value is sent
    // twice.
    auto listening = above.AddListener([&](bool v) { hudAbove.push_back(v); });
    // Survivor 3 joins at level 2, so the top card is still the level 7 survivor's.
    SurvivorCard* top = tab.UnlockedCards()[0];
    TapOn(top->button, 0.6);
    auto& popup = Find<SurvivorUpgradePopup>();
    EXPECT_EQ(popup.ShownSurvivor(), top->GetSurvivor());
    EXPECT_TRUE(game->Model<WindowsService>().IsWindowOpened<SurvivorsWindow>());
    TapOn(popup.closeButton, 0.6);
    EXPECT_FALSE(game->Model<WindowsService>().IsWindowOpened<SurvivorUpgradePopup>());
    listening.Reset();
    EXPECT_EQ(hudAbove, (std::vector<bool>{true, false}));
}

TEST_F(RosterGame, TheHudButtonShowsAfterTheSalesTutorialAndHidesDuringTheExpedition) {
    auto* button = game->Game().Runtime().Scenes().FindObjectOfType<SurvivorsButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->_buttonHolder->ActiveSelf());
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.EnterPickaxeMode();
    game->Advance(0.1);
    EXPECT_FALSE(button->_buttonHolder->ActiveSelf());
    pickaxe.ExitPickaxeMode();
    game->Advance(0.1);
    EXPECT_TRUE(button->_buttonHolder->ActiveSelf());
}

TEST(SurvivorsButton, HiddenUntilTheSalesTutorialCompletes) {
    // A plain TEST with its own game, since RosterGame would already have booted with the sales
    // tutorial finished. The save and the held script both have to be in place before Boot.
    SurvivorWindowsGame g;
    g.setup.saves["TutorialModelSave"] =
        R"({"active":2,"fin":[{"TutorialType":1}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
    g.setup.tutorialScripts = testing::HeldTutorials({eTutorials::T2_ResourceSales});  // restarted at the launch
    g.Boot();
    // The component is found even though its button is hidden, because it is _buttonHolder that
    // gets switched off.
    auto* button = g.game->Game().Runtime().Scenes().FindObjectOfType<SurvivorsButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->_buttonHolder->ActiveSelf());
    // Makes sure that the tutorial completed on the next line is the sales one, or the button's
    // appearance would prove nothing about it.
    ASSERT_EQ(g.game->Model<TutorialModel>().CurrentTutorialRunning(), eTutorials::T2_ResourceSales);
    g.game->Model<TutorialModel>().CompleteCurrentActiveTutorial();
    g.game->Advance(0.1);
    EXPECT_TRUE(button->_buttonHolder->ActiveSelf());
}

}  // namespace
}  // namespace campfire
