/*
 * Plays the craft-upgrade tree as a player meets it: laying out and dragging the nodes, buying one
 * from its popup, and the ways into and out of the tree. A request opens the window, which shows
 * one item per node of CraftUpgradesModel; a tap on an item brings up a popup that offers the node
 * for the stock held in ResourcesModel and StorageModel. Where a game is booted, its start
 * sequence has to be finished before the test goes on. Taps and drags work on the screen and are
 * followed by game time, since windows need some time to open and close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "crafting/ui/CraftUpgradeItem.h"
#include "crafting/ui/CraftUpgradePopup.h"
#include "crafting/ui/CraftUpgradePopupRequest.h"
#include "crafting/ui/CraftUpgradeResourceItem.h"
#include "crafting/ui/CraftUpgradesNotificationChecker.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/CraftUpgradesWindowRequest.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "game/Game.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/WindowsService.h"
#include "config/eFacilityType.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

// The limits are a plain calculation, so no game is booted. Grid steps are multiplied by
// PositionCoefficient, which sets neighbouring nodes 228 units apart.
TEST(CraftUpgradeTreeLimits, TheContentAndTheDragLimitsFollowTheOutermostNodes) {
    struct Case {
        const char* what;
        std::vector<float> gridX;
        float width, maxX, minX;
    };
    const glm::vec2 item{200.f, 200.f}, panel{1080.f, 1920.f};
    // A limit is how far the outermost node plus one item width reaches beyond half the panel: x 3
    // gives 684 + 200 - 540 = 344, and x -2 gives 456 + 200 - 540 = 116. For x 1 the sum is 228 +
    // 200 - 540 = -112, so the limit stays at 0 and there is nothing to drag to. The content is
    // 570 wide for each grid column it spans: five columns from -2 to 3 make 2850.
    for (const auto& c : {Case{"x -2 to 3", {-2, 0, 3}, 2850.f, 344.f, 116.f}, Case{"nothing left of 0", {0, 1, 3}, 1710.f, 344.f, 0.f},
                          Case{"all within the panel", {-1, 0, 1}, 1140.f, 0.f, 0.f}}) {
        std::vector<glm::vec2> positions;
        for (float x : c.gridX) positions.push_back({x * CraftUpgradeItem::PositionCoefficient, 0.f});
        const auto layout = CraftUpgradesWindow::CalculateScrollLimits(item, panel, positions);
        EXPECT_FLOAT_EQ(layout.contentSize.x, c.width) << c.what;
        EXPECT_FLOAT_EQ(layout.limits.MaxX, c.maxX) << c.what;
        EXPECT_FLOAT_EQ(layout.limits.MinX, c.minX) << c.what;
        // The nodes all lie at y 0, well within the panel's height, so no vertical drag is
        // allowed.
        EXPECT_FLOAT_EQ(layout.limits.MaxY, 0.f) << c.what;
    }
}

struct TreeWindow : ::testing::Test {
    std::unique_ptr<TestGame> game;
    // After a fatal failure in SetUp gtest skips the test body, so no test here runs against a
    // start sequence that is not finished.
    void SetUp() override {
        TestGame::Options options;
        options.preparedData = {"SalesDone"};
        game = TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    CraftUpgradesModel& tree() { return game->Model<CraftUpgradesModel>(); }
    template <class W>
    W* find() {
        return game->Game().Runtime().Scenes().FindObjectOfType<W>();
    }
    // A null focus opens the tree without centring on a node. The helper returns a reference, and
    // gtest's ASSERT macros need a void function, so a missing window is reported by throwing.
    CraftUpgradesWindow& open(const CraftUpgrade* focus = nullptr) {
        auto request = std::make_shared<CraftUpgradesWindowRequest>();
        request->FocusUpgrade = focus;
        EXPECT_TRUE(game->OpenWindow(request, 1.0));
        auto* window = find<CraftUpgradesWindow>();
        if (!window) throw std::runtime_error("no tree window");
        return *window;
    }
    // Compares by name, which also works for a window whose class is not included here, such as
    // ManagementWindow.
    bool isOpen(const char* name) {
        for (const auto& w : game->Model<WindowsService>().GetOpenedWindowsNameList())
            if (w == name) return true;
        return false;
    }
    // Where the element shows on screen, through the board's half scale.
    glm::vec2 centre(engine::Component& c) {
        // Locate fills in the element's own rectangle and its transform to the screen. The middle
        // of the transformed bounds is a point that Tap can use as it is.
        engine::UiNode node;
        EXPECT_TRUE(engine::UiWalker::Locate(c.Object(), game->Game().Runtime().UiEvents().Screen(), node));
        const auto r = node.toScreen.Bounds(node.rect);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // Adds the node's whole price on top of what the player already holds and buys nothing itself.
    // A balance meant for a before-and-after comparison therefore has to be read after this call.
    void pay(const CraftUpgrade& node) {
        for (const auto& line : node.GetRequiredResources()) game->Model<ResourcesModel>().AddResource(line.Type, line.Amount);
        for (const auto& line : node.GetRequiredCurrency()) game->Model<StorageModel>().Add(line.Type, line.Amount);
    }
};

TEST_F(TreeWindow, NodesStandOnTheGridAndADragStaysWithinTheLimits) {
    auto& window = open();
    ASSERT_EQ(window.Items().size(), tree().Upgrades().size());
    const auto* iron = window.ItemOf(*tree().FindUpgrade("unlock_iron"));
    ASSERT_TRUE(iron);
    EXPECT_FLOAT_EQ(iron->RectTransform()->anchoredPosition.x, -456.f) << "grid x -2";
    EXPECT_FLOAT_EQ(iron->RectTransform()->anchoredPosition.y, -3.f * 228.f) << "grid y 3, drawn upwards";
    // Three stages of one chain: campfire_1 is already bought at this start, campfire_2 is open
    // for buying, and campfire_3 stays behind its locker until campfire_2 is bought.
    EXPECT_TRUE(window.ItemOf(*tree().FindUpgrade("campfire_1"))->purchasedOutline->ActiveSelf());
    EXPECT_TRUE(window.ItemOf(*tree().FindUpgrade("campfire_3"))->locker->ActiveSelf());
    EXPECT_FALSE(window.ItemOf(*tree().FindUpgrade("campfire_2"))->locker->ActiveSelf());
    ASSERT_TRUE(window.ItemOf(*tree().FindUpgrade("campfire_3"))->WaypointImage()) << "every child has its link";

    const auto& limits = window.Limits();
    EXPECT_GT(limits.MaxY, 0.f) << "the tree runs up beyond the board";
    struct Drag {
        glm::vec2 by;
        glm::vec2 end;  // where the content stops
    };
    // The limits are distances, so the sign depends on the side: a drag to the left ends with the
    // content at -MaxX, which shows the right side of the tree, and a drag to the right ends at
    // MinX. Vertically, a drag by +300 ends at MaxY and one by -300 at -MinY.
    for (const auto& d : {Drag{{-400.f, 300.f}, {-limits.MaxX, limits.MaxY}}, Drag{{400.f, -300.f}, {limits.MinX, -limits.MinY}}}) {
        // A single drag may fall short of the limit, so it is repeated six times. Drags made once
        // the edge is reached must not move the content any further.
        for (int i = 0; i < 6; ++i) game->Drag({270.f, 500.f}, glm::vec2{270.f, 500.f} + d.by, 6, 0.05);
        game->Advance(0.5);
        EXPECT_NEAR(window.contentRoot->anchoredPosition.x, d.end.x, 0.01f) << d.by.x;
        EXPECT_NEAR(window.contentRoot->anchoredPosition.y, d.end.y, 0.01f) << d.by.y;
    }
    // A short drag takes the content away from the corner it was pushed into, so the position
    // compared below is not simply a limit.
    game->Drag({270.f, 500.f}, {200.f, 560.f}, 4, 0.3);
    window.Close();
    // The model keeps the position while the window is closed. The same window object serves the
    // next opening, so the reference is still the right one to ask.
    const glm::vec2 left = window.contentRoot->anchoredPosition;
    game->Advance(1.0);
    EXPECT_FLOAT_EQ(tree().WindowContentPositionX(), left.x) << "where the player left it";
    // No game time is given after this request: the old position has to be in place from the first
    // moment, not reached by moving there.
    ASSERT_TRUE(game->OpenWindow(std::make_shared<CraftUpgradesWindowRequest>(), 0.0));
    EXPECT_EQ(window.contentRoot->anchoredPosition, left);
}

// The player buys the second campfire node from its popup, tapping the craft button twice.
TEST_F(TreeWindow, ANodeBoughtFromItsPopupIsPaidOnceAndSaved) {
    auto& window = open();
    auto* node = tree().FindUpgrade("campfire_2");
    ASSERT_TRUE(node && node->State() == eState::Unlocked);
    auto* item = window.ItemOf(*node);
    game->Tap(centre(*item), 0.6);
    ASSERT_TRUE(isOpen("CraftUpgradePopup"));
    auto* popup = find<CraftUpgradePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->upgradeTitle->text, node->Name());
    ASSERT_EQ(popup->CurrencyLines().size() + popup->ResourceLines().size(),
              node->GetRequiredCurrency().size() + node->GetRequiredResources().size());
    EXPECT_FALSE(popup->craftButton->IsInteractable()) << "not paid for yet";
    // The tutorial finds the popup's button through a marker looked up by name, so the marker's
    // handler has to lead to the very button the player taps.
    auto* marker = game->Model<campfire::TutorialMarkerRegistry>().Get("CraftUpgradePopupButton");
    ASSERT_TRUE(marker);
    ASSERT_TRUE(marker->ButtonsHandler());
    EXPECT_EQ(marker->ButtonsHandler()->Target(), popup->craftButton);

    // No frame runs between the payment and the check, so the popup has to follow the change of
    // stock directly and not on its next opening.
    pay(*node);
    ASSERT_TRUE(popup->craftButton->IsInteractable()) << "the stock arrives while the popup is open";
    auto& wallet = game->Model<StorageModel>();
    // Read after the payment, so the price is contained in this balance and the later difference
    // shows how often the node was paid for.
    const double coins = wallet.Count(eStorageItem::Soft);
    const double price = node->GetRequiredCurrency().empty() ? 0.0 : node->GetRequiredCurrency().front().Amount;
    // The repeated click is turned down with this line while the first purchase is still being
    // shown, so the line is allowed beforehand.
    testsupport::AllowLog("CAMPFIRE :: an upgrade was asked for while the upgrade show runs");
    game->TapOn(popup->craftButton, 0.1);
    // Called directly because a tap goes through the screen, where the popup may already be gone.
    popup->OnCraftClicked();  // a second tap that reached the popup before it closed
    EXPECT_EQ(node->State(), eState::Purchased);
    EXPECT_FALSE(isOpen("CraftUpgradePopup"));
    EXPECT_DOUBLE_EQ(wallet.Count(eStorageItem::Soft), coins - price) << "bought once";
    // Leaves time for the save to be written and for the tree to show the purchase before both are
    // read.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("CraftUpgradesModelSave").Contains(R"({"Id":"campfire_2"})"));
    EXPECT_TRUE(window.ItemOf(*node)->purchasedOutline->ActiveSelf());
    EXPECT_FALSE(window.ItemOf(*tree().FindUpgrade("campfire_3"))->locker->ActiveSelf()) << "its child opened";
}

// A tap on a resource the node still lacks sends the player where more of it comes from: a
// gathered resource to the survivors' management window, its row in focus.
TEST_F(TreeWindow, ATapOnAMissingGatheredResourceOpensTheManagementWindow) {
    auto& resources = game->Model<ResourcesModel>();
    // Any wood the start provides is taken away, so the node's wood line is sure to be short.
    resources.TakeResource(eResourceItem::Wood, resources.ResourceAmount(eResourceItem::Wood));
    auto& window = open();
    auto* node = tree().FindUpgrade("campfire_2");
    ASSERT_TRUE(node && node->State() == eState::Unlocked);
    game->Tap(centre(*window.ItemOf(*node)), 0.6);
    auto* popup = find<CraftUpgradePopup>();
    ASSERT_TRUE(popup && isOpen("CraftUpgradePopup"));
    CraftUpgradeResourceItem* wood = nullptr;
    // The line is found by its resource and not by its place, so the order of the price entries
    // does not matter. If the node cost no wood, the pointer would stay null and the assertion
    // below would stop the test.
    for (auto* line : popup->ResourceLines())
        if (line->ResourceType() == eResourceItem::Wood) wood = line;
    ASSERT_TRUE(wood && !wood->EnoughResources());
    game->TapOn(wood->clicker, 0.6);
    EXPECT_FALSE(isOpen("CraftUpgradePopup"));
    EXPECT_TRUE(isOpen("ManagementWindow"));
}

TEST_F(TreeWindow, AFocusedNodeIsCentredAndItsPopupOpensAQuarterSecondLater) {
    // This node cannot be bought yet. The focus and the popup have to work for it all the same,
    // with the popup showing its locked hint.
    auto* node = tree().FindUpgrade("refinery");
    auto& window = open(node);
    // Moving the content by the negative of the node's position brings that node to the middle of
    // the window.
    EXPECT_EQ(window.contentRoot->anchoredPosition, -window.ItemOf(*node)->RectTransform()->anchoredPosition);
    game->Advance(0.4);
    ASSERT_TRUE(isOpen("CraftUpgradePopup"));
    EXPECT_TRUE(find<CraftUpgradePopup>()->lockedHint->ActiveSelf()) << "its parent is not bought";
}

TEST_F(TreeWindow, APopupAskedForNoNodeLogsOffersNothingAndCloses) {
    // The line is announced before the request because it is written while the popup opens.
    // Nothing sets a node on the request made below.
    testsupport::ExpectLog("CRAFT UPGRADES :: the upgrade popup was asked for no node; it offers nothing");
    ASSERT_TRUE(game->OpenWindow(std::make_shared<CraftUpgradePopupRequest>(), 0.6));
    auto* popup = find<CraftUpgradePopup>();
    ASSERT_TRUE(popup && isOpen("CraftUpgradePopup"));
    EXPECT_FALSE(popup->craftButton->IsInteractable());
    // Closing has to work even when the popup has nothing to offer.
    game->TapOn(popup->closeButton, 0.6);
    EXPECT_FALSE(game->Model<WindowsService>().IsAnyWindowOpened()) << "input is not left blocked";
}

TEST(CraftUpgradeBadge, TheNavigationBadgeLightsWhenAnOpenNodeCanBePaid) {
    TestGame::Options options;
    options.preparedData = {"SalesDone"};
    auto game = TestGame::Boot(std::move(options), 10.0);
    ASSERT_TRUE(game->StartSequenceFinished());
    auto* checker = game->Game().Runtime().Scenes().FindObjectOfType<CraftUpgradesNotificationChecker>();
    ASSERT_TRUE(checker && checker->notification);
    auto& tree = game->Model<CraftUpgradesModel>();
    auto* node = tree.FindUpgrade("campfire_2");
    // Whether anything can be bought right after the start is left open here; what counts is that
    // the badge and the model agree.
    EXPECT_EQ(checker->notification->ActiveSelf(), tree.CanPurchaseAnyUpgrade());
    game->Model<StorageModel>().Add(eStorageItem::Hard, 5);
    // The currency goes in before the resources, so the change that completes the price is a
    // resource change.
    for (const auto& line : node->GetRequiredCurrency()) game->Model<StorageModel>().Add(line.Type, line.Amount);
    ASSERT_FALSE(node->GetRequiredResources().empty()) << "the second campfire costs resources";
    // Used only in the failure message, since the badge may already be lit before the resources
    // arrive.
    const bool before = checker->notification->ActiveSelf();
    for (const auto& line : node->GetRequiredResources()) game->Model<ResourcesModel>().AddResource(line.Type, line.Amount);
    EXPECT_TRUE(tree.CanPurchaseAnyUpgrade());
    // No frame runs after the last AddResource, so the badge has to react to the change of stock
    // itself.
    EXPECT_TRUE(checker->notification->ActiveSelf()) << "a resource change lights it (was " << before << ")";
}

TEST(CraftUpgradeTreeContent, AnEmptyTreeOpensAnEmptyWindowWithALogLine) {
    testsupport::ExpectLog("CRAFT UPGRADES :: the tree has no nodes; the window stays empty");
    testsupport::AllowLog("CraftUpgrades");
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder. The removal that follows clears anything an earlier run left under the same name,
    // and the copy lets the test replace one file without touching the real content.
    const auto content = std::filesystem::temp_directory_path() / ("campfire-tree-ui-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it. The empty list is valid JSON with no nodes in it.
    std::ofstream(content / "Json" / "CraftUpgrades.json") << "[]";
    {
        // The enclosing block ends the game's life before the content folder it was started from
        // is deleted.
        TestGame::Options options;
        options.contentDir = content;
        options.preparedData = {"SalesDone"};
        auto game = TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        ASSERT_TRUE(game->OpenWindow(std::make_shared<CraftUpgradesWindowRequest>(), 1.0));
        auto* window = game->Game().Runtime().Scenes().FindObjectOfType<CraftUpgradesWindow>();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->Items().empty());
        window->Close();
        game->Advance(1.0);
        EXPECT_FALSE(game->Model<WindowsService>().IsAnyWindowOpened()) << "input is not left blocked";
    }
    std::filesystem::remove_all(content);
}

// A tap on the campfire through the camera's tap ray: nothing before the craft-upgrades tutorial,
// after it the tree opens on the campfire's next node and shows that node's popup.
TEST(CampfireTap, OpensTheTreeOnTheCampfiresNextNodeOnceTheCraftUpgradesTutorialIsDone) {
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "craft-upgrades tutorial done" : "before the craft-upgrades tutorial");
        TestGame::Options options;
        options.preparedData = {"SalesDone"};
        // This prepared step is the only difference between the two passes, so a different answer
        // to the same tap comes from the tutorial's state.
        if (tutorialDone) options.preparedData.push_back("CraftUpgradesOpen");
        auto game = TestGame::BootOnTheIsland(std::move(options));
        ASSERT_TRUE(game->StartSequenceFinished());
        const auto* fire = game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire);
        ASSERT_TRUE(fire);
        // The tap aims half a unit above the campfire's position, then gives the tree and the
        // popup over it a second to open.
        game->TapWorld(fire->Position() + glm::vec3(0.f, 0.5f, 0.f), 1.0);

        const auto opened = game->Model<WindowsService>().GetOpenedWindowsNameList();
        const bool tree = std::find(opened.begin(), opened.end(), "CraftUpgradesWindow") != opened.end();
        EXPECT_EQ(tree, tutorialDone);
        // Before the tutorial no tree has opened, so there is no popup to look at and the pass
        // ends here.
        if (!tutorialDone) continue;
        auto* popup = game->Game().Runtime().Scenes().FindObjectOfType<CraftUpgradePopup>();
        // Finding the popup's object does not prove that it is shown, so its activity is checked
        // as well.
        ASSERT_TRUE(popup && popup->Object().ActiveInHierarchy()) << "the focused node's popup";
        // campfire_1 is already bought at this start, which makes campfire_2 the campfire's next
        // node.
        EXPECT_EQ(popup->upgradeTitle->text, game->Model<CraftUpgradesModel>().FindUpgrade("campfire_2")->Name());
    }
}

// Opened from the campfire, away from its tab, the tree is left by its own close button: a tap on
// it through the UI closes it (it took the tap and did nothing, keeping the player in the tree).
TEST(CampfireTap, TheTreeItOpensClosesByItsOwnCloseButton) {
    TestGame::Options options;
    options.preparedData = {"SalesDone", "CraftUpgradesOpen"};
    auto game = TestGame::BootOnTheIsland(std::move(options));
    ASSERT_TRUE(game->StartSequenceFinished());
    const auto* fire = game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire);
    ASSERT_TRUE(fire);
    game->TapWorld(fire->Position() + glm::vec3(0.f, 0.5f, 0.f), 1.0);
    auto* popup = game->Game().Runtime().Scenes().FindObjectOfType<CraftUpgradePopup>();
    ASSERT_TRUE(popup && popup->Object().ActiveInHierarchy()) << "the focused node's popup";
    // The popup opened over the tree, so it is closed first. The two window checks that follow
    // make sure that only the popup went away and that the tree is still there for the last tap to
    // close.
    game->TapOn(popup->closeButton, 1.0);
    auto& windows = game->Model<WindowsService>();
    ASSERT_TRUE(windows.IsWindowOpened<CraftUpgradesWindow>());
    ASSERT_FALSE(windows.IsWindowOpened<CraftUpgradePopup>());
    auto* tree = game->Game().Runtime().Scenes().FindObjectOfType<CraftUpgradesWindow>();
    ASSERT_TRUE(tree);
    // The button the player sees, found by its drawn place in the window, not through the window's field.
    UIButtonComponent* close = nullptr;
    std::vector<UIButtonComponent*> buttons;
    // Gathers the buttons from everything under the window, so the button is found wherever it
    // sits in the layout. If several objects carry the name Close, the last one found is used.
    tree->Object().GetComponentsInChildren<UIButtonComponent>(buttons, false);
    for (auto* b : buttons)
        if (b->Object().Name() == "Close") close = b;
    ASSERT_TRUE(close && close->Object().ActiveInHierarchy()) << "the tree shows a close button";
    game->TapOn(close, 1.0);
    EXPECT_FALSE(windows.IsWindowOpened<CraftUpgradesWindow>());
    // Goes further than the check on the tree: no other window may be left open behind it either.
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "back on the island";
}

}  // namespace
}  // namespace campfire
