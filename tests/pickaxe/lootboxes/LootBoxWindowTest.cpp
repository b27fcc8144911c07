/*
 * Plays the loot box window by taps, from the signal that opens it to the state left behind when
 * it closes. The fixture boots a game whose pickaxe box holds a chosen number of Common items;
 * OpenBox sends the signal, and TapScreen then reveals the cards one by one until the grid
 * appears. Boot has to come before everything else, and content changes before Boot. Timing is
 * part of what is tested, so the settle time after each tap decides whether the next one meets a
 * flying card, a short block or a window ready for it. The last test runs the same path on the
 * shipped content and checks the saves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GachaLootBoxItemUI.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/lootboxes/LootBoxRenderController.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "units/slimes/ui/SlimesInfoPopup.h"
#include "units/slimes/ui/SlimesInfoPopupRequest.h"

namespace campfire {
namespace {

// Taps that turn cards go here, clear of the close button: the same tap on the finished grid must
// leave the window open.
constexpr glm::vec2 kScreenMiddle{270.f, 420.f};

// One variant and one rarity, so the number of cards is exactly count; 0 describes a box that
// exists but holds nothing.
std::string Boxes(int count) {
    return R"([{"Type":"Pickaxe","Rarities":[{"SubType":"CommonBox","BoxVariants":[{"Id":1,"Weight":1,"ItemsCount":)" + std::to_string(count) +
           R"(,"Items":[{"Rarity":"Common","Weight":1}]}]}]}])";
}

// The setup is declared before the game and so outlives it.
struct LootBoxWindow : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;

    void Boot(int items) {
        setup.content["Json/GachaLootBoxes.json"] = Boxes(items);
        setup.tutorialsDone = true;
        game = setup.Boot();
        game->Model<GachaLootBoxesModel>().SaveData->OpenLootBoxesCount = 5;  // past the fixed second box
    }
    void TearDown() override { game.reset(); }
    WindowsService& Windows() { return game->Model<WindowsService>(); }
    // Looks the window up by name and not among the open ones, so tests can still inspect it after
    // it has closed.
    GachaLootBoxWindow* Window() { return dynamic_cast<GachaLootBoxWindow*>(Windows().FindInstance("GachaLootBoxWindow")); }
    LootBoxRenderController* Renderer() {
        auto found = game->Game().Runtime().Scenes().FindObjectsOfType<LootBoxRenderController>();
        return found.empty() ? nullptr : found.front();
    }
    // Goes through the signal, as a reward does, and not through the window service. The 0.8 s let
    // the window finish opening before the first tap.
    void OpenBox() {
        game->Signal<ShowGachaLootBoxSignal>(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
        game->Advance(0.8);
        ASSERT_TRUE(Windows().IsWindowOpened<GachaLootBoxWindow>());
    }
    void TapScreen(double settle) { game->Tap(kScreenMiddle, settle); }
};

// Three items take four taps: open with the first card, the second, the third, the grid; each
// tap waits for the card to land and the short block after it.
TEST_F(LootBoxWindow, ThreeItemsTakeFourTapsThenTheGridAndCloseTearDown) {
    Boot(3);
    OpenBox();
    ASSERT_NE(Renderer(), nullptr);
    ASSERT_NE(Renderer()->rtCamera, nullptr);
    EXPECT_TRUE(Renderer()->rtCamera->ActiveSelf()) << "the box is filmed while the window is open";
    ASSERT_NE(game->Model<LootBoxesModel>().CurrentLootBoxRender(), nullptr);
    ASSERT_NE(Window()->_tapHint, nullptr);
    EXPECT_TRUE(Window()->_tapHint->ActiveSelf());
    for (int tap = 1; tap <= 3; ++tap) {
        // 0.95 s is enough for the card to land and the block after it to pass, so each round
        // starts with a window that takes taps. The items left go 2, 1, 0, and even at 0 the grid
        // waits for a fourth tap.
        TapScreen(0.95);
        EXPECT_EQ(Window()->ItemsLeft(), 3 - tap) << tap;
        EXPECT_FALSE(Window()->IsCardAnimationPlaying()) << tap;
        EXPECT_FALSE(Window()->IsAllCardsShown()) << tap;
    }
    // Scale and position are compared exactly: a landed card must sit on its final values, not
    // merely close to them.
    const glm::vec3 landed = Window()->lootBoxCard->AnimationTransform().LocalScale();
    EXPECT_EQ(landed, glm::vec3(1.f));
    EXPECT_EQ(Window()->lootBoxCard->GetComponent<engine::RectTransform>()->anchoredPosition, Window()->_cardFinishPosition);
    TapScreen(1.0);
    ASSERT_TRUE(Window()->IsAllCardsShown());
    const auto grid = Window()->GridCards();
    ASSERT_EQ(grid.size(), 3u);
    for (auto* card : grid) EXPECT_EQ(card->AnimationTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_FLOAT_EQ(Window()->_closePanel->alpha, 1.f);
    EXPECT_FALSE(Window()->_tapHint->ActiveSelf()) << "nothing is left to tap for";

    TapScreen(0.3);
    EXPECT_TRUE(Windows().IsWindowOpened<GachaLootBoxWindow>()) << "taps on the grid do nothing";
    game->TapOn(Window()->_closeButton, 1.0);
    EXPECT_FALSE(Windows().IsWindowOpened<GachaLootBoxWindow>());
    // Closing must release everything the opening set up: the camera, the model's current render,
    // the renderer's box and the grid cards.
    EXPECT_FALSE(Renderer()->rtCamera->ActiveSelf()) << "the camera is off once the window has closed";
    EXPECT_EQ(game->Model<LootBoxesModel>().CurrentLootBoxRender(), nullptr);
    EXPECT_EQ(Renderer()->CurrentLootBox(), nullptr);
    EXPECT_TRUE(Window()->GridCards().empty());
}

// A tap on a flying card lands it at once; a tap in the block after a landing is ignored.
TEST_F(LootBoxWindow, ATapLandsAFlyingCardAndATapDuringTheBlockIsIgnored) {
    Boot(3);
    OpenBox();
    // With a settle of 0 the card is still in flight when the next line looks at it.
    TapScreen(0.0);
    ASSERT_TRUE(Window()->IsCardAnimationPlaying());
    TapScreen(0.0);
    EXPECT_FALSE(Window()->IsCardAnimationPlaying()) << "completed at once";
    EXPECT_EQ(Window()->lootBoxCard->AnimationTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_FLOAT_EQ(Window()->lootBoxCard->fadeGroup->alpha, 1.f);
    EXPECT_FALSE(Window()->CanClick());
    // Of three items one is out, so the second tap finished the first card and did not also draw
    // the next one.
    EXPECT_EQ(Window()->ItemsLeft(), 2);
    TapScreen(0.0);
    EXPECT_EQ(Window()->ItemsLeft(), 2) << "a tap inside the block after the landing";
    // 0.3 s outlasts the block, and the following tap draws the second card.
    game->Advance(0.3);
    TapScreen(0.0);
    EXPECT_EQ(Window()->ItemsLeft(), 1);
}

// Opening a box closes the popups first; a box without items shows only the way out.
TEST_F(LootBoxWindow, PopupsCloseFirstAndAnEmptyBoxShowsTheClosePanelAtOnce) {
    Boot(0);
    // A popup is put up first so that the box has something to close.
    ASSERT_TRUE(game->OpenWindow(std::make_shared<SlimesInfoPopupRequest>()));
    ASSERT_TRUE(Windows().IsWindowOpened<SlimesInfoPopup>());
    // Announced before the box opens, because an empty box logs this while opening.
    testsupport::LogWatch::Expect("the loot box holds no item");
    OpenBox();
    EXPECT_FALSE(Windows().IsWindowOpened<SlimesInfoPopup>());
    EXPECT_TRUE(Window()->IsAllCardsShown());
    EXPECT_FLOAT_EQ(Window()->_closePanel->alpha, 1.f);
    TapScreen(0.2);
    game->TapOn(Window()->_closeButton, 1.0);
    EXPECT_FALSE(Windows().IsWindowOpened<GachaLootBoxWindow>());
}

// The moving card follows level-ups of its item; the grid's cards do not, and once destroyed
// no later level-up reaches them.
TEST_F(LootBoxWindow, CardsFollowLevelUpsUnlessTheyCannotAndDestroyedCardsStayDeaf) {
    Boot(1);
    OpenBox();
    TapScreen(0.95);
    // The item belongs to the player's gear and not to the card, which is why it can still be
    // levelled after the window has closed.
    GachaItem* item = Window()->lootBoxCard->Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Window()->lootBoxCard->levelText->text, "LVL 1");
    TapScreen(1.0);
    auto grid = Window()->GridCards();
    ASSERT_EQ(grid.size(), 1u);
    // This flag is what separates the grid card from the moving one; without it the unchanged "LVL
    // 1" below would prove nothing.
    ASSERT_TRUE(grid[0]->cantLevelUp);
    item->Upgrade(0.f, 2, item->NextLevelPoints());
    EXPECT_EQ(Window()->lootBoxCard->levelText->text, "LVL 2");
    EXPECT_EQ(grid[0]->levelText->text, "LVL 1");
    game->TapOn(Window()->_closeButton, 1.0);
    // The card's object is gone by now, so the test is that this call gets through at all; the
    // level check confirms that the upgrade itself took effect.
    item->Upgrade(0.f, 3, item->NextLevelPoints());  // the destroyed grid card must not hear it
    EXPECT_EQ(item->Level(), 3);
}

// A box model without its triggers still opens: a log line, and the cards come.
TEST_F(LootBoxWindow, ABoxWithoutTriggersRevealsAnyway) {
    // Replaces the chest with one that has the render component and nothing else. It must be in
    // place before Boot, which starts the game from this setup.
    setup.content["Templates/LootBox_Chest.json"] = R"({"name":"LootBox_Chest","components":[{"type":"LootBoxRender"}]})";
    Boot(2);
    OpenBox();
    testsupport::LogWatch::Expect("has no \"OpenTrigger\" trigger");
    testsupport::LogWatch::Allow("has no \"CardTrigger\" trigger");
    TapScreen(0.95);
    // One of two items is out and at rest, so the reveal does not depend on the box's own
    // animation.
    EXPECT_EQ(Window()->ItemsLeft(), 1);
    EXPECT_FALSE(Window()->IsCardAnimationPlaying());
}

// The shipped box, from the signal a reward sends to the closed window: its items are saved
// with the gear, and the box count with them.
TEST(LootBoxOnShippedContent, ACommonPickaxeBoxOpensToTheGridAndItsItemsAreSaved) {
    auto game = testing::TestGame::Boot();
    game->Signal<ShowGachaLootBoxSignal>(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
    game->Advance(0.8);
    auto& windows = game->Model<WindowsService>();
    auto* window = dynamic_cast<GachaLootBoxWindow*>(windows.FindInstance("GachaLootBoxWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(windows.IsWindowOpened<GachaLootBoxWindow>());
    // The size of the shipped box is not fixed here, so the loop taps until the grid is up; 12
    // taps are the limit, and the assertion after it catches a box that never gets there.
    for (int tap = 0; tap < 12 && !window->IsAllCardsShown(); ++tap) game->Tap(kScreenMiddle, 0.95);
    ASSERT_TRUE(window->IsAllCardsShown());
    game->Advance(1.0);
    const auto& items = game->Model<GachaItemsModel>().Items();
    ASSERT_FALSE(items.empty());
    // The totals can be equal only if the player starts without gear, so that everything in the
    // inventory came from this box.
    EXPECT_EQ(window->GridCards().size(), items.size());
    game->TapOn(window->_closeButton, 1.0);
    EXPECT_FALSE(windows.IsWindowOpened<GachaLootBoxWindow>());
    const auto gear = game->SaveOnDisk("GachaItemsModelSave");
    // The quotes around the id keep a shorter id from matching inside a longer one.
    for (const auto& item : items) EXPECT_TRUE(gear.Contains("\"" + item->Id() + "\"")) << item->Id() << " " << gear;
    EXPECT_TRUE(game->SaveOnDisk("GachaLootBoxesModelSave").Contains("\"opened\":1")) << game->SaveOnDisk("GachaLootBoxesModelSave");
}

}  // namespace
}  // namespace campfire
