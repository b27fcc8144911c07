#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Image.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiWalker.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiEventSystem.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/ui/EquipmentNotificationChecker.h"
#include "pickaxe/gacha/ui/GachaEquippedSlotUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlotUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlots.h"
#include "pickaxe/gacha/ui/GachaInventoryTabButton.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowRequest.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopupRequest.h"
#include "engine/platform/TextEncoding.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/pickaxe/gacha/GachaWindowsGame.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hiders/UIHideOnOpenedWindowsChecker.h"
#include "ui/hiders/UIHider.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {
namespace {

using T = eGachaItemType;
using gacha_testing::GachaWindowsGame;

struct GachaInventory : GachaWindowsGame {};

// The inventory hides the HUD's window-shy parts (and the island behind it) while it is open;
// closing it from its tab brings them back. With nothing worn the total reads +0%.
TEST_F(GachaInventory, TheInventoryHidesTheHudAndClosingRestoresIt) {
    std::vector<UIHider*> hiders;
    for (auto* checker : Scenes().FindObjectsOfType<UIHideOnOpenedWindowsChecker>(true))
        if (auto* hider = checker->Object().GetComponent<UIHider>()) hiders.push_back(hider);
    ASSERT_FALSE(hiders.empty());
    for (auto* hider : hiders) ASSERT_TRUE(hider->IsShown()) << hider->Object().Name();
    OpenInventory();
    for (auto* hider : hiders) EXPECT_FALSE(hider->IsShown()) << hider->Object().Name();
    EXPECT_EQ(Inventory()->totalProfitText->text, "+0%");
    game->TapOn(EquipmentTab(), 0.8);
    EXPECT_EQ(Inventory(), nullptr);
    for (auto* hider : hiders) EXPECT_TRUE(hider->IsShown()) << hider->Object().Name();
}

// The inventory shows the hero filmed into the preview's texture while it is open; a drag across
// the picture turns him, and closing lets the preview go.
TEST_F(GachaInventory, TheHeroPreviewShowsWhileOpenAndADragTurnsHim) {
    OpenInventory();
    GachaInventoryWindow* window = Inventory();
    ASSERT_NE(window->charView, nullptr);
    ASSERT_NE(window->previewCtrl, nullptr);
    auto& controller = game->Model<GachaCharRenderController>();
    EXPECT_TRUE(window->charView->Enabled());
    EXPECT_EQ(window->charView->texture, controller.Canvas());
    EXPECT_EQ(window->previewCtrl->_renderer, &controller);

    game->Layout();
    engine::UiNode node;
    ASSERT_TRUE(engine::UiWalker::Locate(window->charView->Object(), game->Game().Runtime().UiEvents().Screen(), node));
    const auto r = node.toScreen.Bounds(node.rect);
    const glm::vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    ASSERT_NE(controller._characterHolder, nullptr);
    const float before = glm::degrees(glm::yaw(controller._characterHolder->GetTransform().LocalRotation()));
    game->Drag(mid - glm::vec2(20.f, 0.f), mid + glm::vec2(20.f, 0.f), 8);
    const float after = glm::degrees(glm::yaw(controller._characterHolder->GetTransform().LocalRotation()));
    EXPECT_LT(after, before - 5.f) << "a drag to the right turns him";

    game->TapOn(EquipmentTab(), 0.8);
    ASSERT_EQ(Inventory(), nullptr);
    EXPECT_FALSE(window->charView->Enabled());
    EXPECT_EQ(window->previewCtrl->_renderer, nullptr);
}

// Each tab ends with at least one empty row of five: 10 cells for none, 3 or 5 items, 15 for 6;
// every empty cell shows its tab's kind.
TEST_F(GachaInventory, EveryTabEndsWithAnEmptyRowOfFive) {
    struct Case {
        T type;
        const char* id;
        int items;
        int cells;
    };
    const Case cases[] = {{T::Head, "cap_1", 0, 10}, {T::Shirt, "shirt_1", 3, 10}, {T::Pants, "jeans_1", 5, 10}, {T::Random, "duck_1", 6, 15}};
    for (const Case& c : cases)
        for (int i = 0; i < c.items; ++i) Give(c.id);
    OpenInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GachaInventoryTab* tab = Inventory()->TabOf(c.type);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(static_cast<int>(tab->ItemWidgets().size()), c.items);
        EXPECT_EQ(LiveCells(c.type), c.cells);
        const auto& cells = tab->Cells();
        for (std::size_t i = static_cast<std::size_t>(c.items); i < cells.size(); ++i) {
            EXPECT_FALSE(cells[i]->IsBusy());
            EXPECT_EQ(cells[i]->iconImage->sprite, std::string("Icons/Gear/") + c.id);
        }
    }
    EXPECT_EQ(GachaInventoryTab::CalculateNumberToAddSlots(10) + 5, 5) << "10 items give 15 cells";
    EXPECT_EQ(GachaInventoryTab::RoundUpToNextMultipleOfFive(11), 15);
}

// The grid shows rarity first, then level, then kind id, and items equal in all three keep the
// order they were won in.
TEST_F(GachaInventory, TheGridSortsByRarityLevelThenIdAndKeepsTies) {
    GachaItem& cap2 = Give("cap_2");
    GachaItem& capFirst = Give("cap_1");
    GachaItem& capHigh = Give("cap_1", 3);
    GachaItem& capSecond = Give("cap_1");
    GachaItem& rare = Give("hat_rare_1");
    OpenInventory();
    EXPECT_EQ(Shown(T::Head), (std::vector<const GachaItem*>{&rare, &capHigh, &capFirst, &capSecond, &cap2}));
}

// What the player reads: the head cards of mixed rarities, won out of order, laid out on the
// screen row by row, left to right, epic first, each in its own rarity's frame; the same after
// a reopening whose kept grid gets better items than it had.
TEST_F(GachaInventory, OnTheScreenTheHeadsReadEpicRareThenCommon) {
    const auto onScreen = [this] {
        game->Layout();
        struct Card {
            glm::vec2 at;
            const GachaItem* item;
        };
        std::vector<Card> cards;
        for (auto* w : Inventory()->TabOf(T::Head)->ItemWidgets()) {
            engine::UiNode node;
            EXPECT_TRUE(engine::UiWalker::Locate(w->Object(), game->Game().Runtime().UiEvents().Screen(), node));
            const auto r = node.toScreen.Bounds(node.rect);
            cards.push_back({{r.x, r.y}, w->Item()});
            const eGachaItemRarity rarity = w->Item()->Rarity();
            EXPECT_EQ(w->containerImage->sprite, rarity == eGachaItemRarity::Epic   ? "GearFrameEpic"
                                                 : rarity == eGachaItemRarity::Rare ? "GearFrameRare"
                                                                                    : "GearFrameCommon")
                << w->Item()->Id();
        }
        std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
            return std::abs(a.at.y - b.at.y) > 1.f ? a.at.y < b.at.y : a.at.x < b.at.x;
        });
        std::vector<std::string> read;
        for (const Card& c : cards) read.push_back(c.item->Id() + " " + std::to_string(c.item->Level()));
        return read;
    };
    Give("cap_1");
    Give("cap_2", 3);
    Give("helmet_epic_1");
    OpenInventory();
    using Read = std::vector<std::string>;
    EXPECT_EQ(onScreen(), (Read{"helmet_epic_1 1", "cap_2 3", "cap_1 1"}));
    game->TapOn(EquipmentTab(), 0.8);
    ASSERT_EQ(Inventory(), nullptr);

    Give("hat_rare_1");
    Give("helmet_epic_1", 2);
    OpenInventory();
    EXPECT_EQ(onScreen(), (Read{"helmet_epic_1 2", "helmet_epic_1 1", "hat_rare_1 1", "cap_2 3", "cap_1 1"}));
}

// A new item marks the bar's tab, its grid tab and its card; its details clear all three, and
// equipping from them fills the equipped row and marks the card as worn.
TEST_F(GachaInventory, ANewItemsDetailsClearTheBadgeAndEquipFillsTheRow) {
    GachaItem& item = Give("cap_1");
    game->Advance(0.1);
    auto* badge = EquipmentTab()->GetComponent<EquipmentNotificationChecker>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsShown());
    OpenInventory();
    GachaInventoryTabButton* headButton = Inventory()->TabOf(T::Head)->tabButton;
    ASSERT_TRUE(headButton->notificationDot->ActiveSelf());
    ASSERT_TRUE(CardOf(item)->notificationDot->ActiveSelf());

    OpenDetails(item);
    EXPECT_FALSE(item.IsNewItem());
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FALSE(badge->notification->ActiveSelf());
    EXPECT_FALSE(headButton->notificationDot->ActiveSelf());
    EXPECT_FALSE(CardOf(item)->notificationDot->ActiveSelf());

    game->TapOn(Detail()->equipButton, 0.6);
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_TRUE(item.IsEquipped());
    GachaEquippedSlotUI* head = Inventory()->slots->slotsUI.front();
    ASSERT_EQ(head->slotType, T::Head);
    EXPECT_TRUE(head->itemUI->Object().ActiveSelf());
    EXPECT_EQ(head->itemUI->Item(), &item);
    EXPECT_FALSE(head->emptySlot->ActiveSelf());
    EXPECT_TRUE(CardOf(item)->equippedState->ActiveSelf());
}

// The gear tutorial marks the first head card; the grid kept for the next opening must not carry
// that mark onto a card that then shows another item, once the tutorial is over.
TEST(GachaInventoryTutorial, TheFirstCardsMarkDoesNotOutliveTheTutorialInAKeptGrid) {
    testsupport::ScratchFolder scratch;
    const auto saves = scratch.Path() / "data" / "QV" / "Saves";
    std::filesystem::create_directories(saves);
    std::string done;
    for (int t = 1; t <= 11; ++t)
        if (t != static_cast<int>(eTutorials::T8_Gacha)) done += (done.empty() ? "" : ",") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
    std::ofstream(saves / "TutorialModelSave.jsf", std::ios::binary) << engine::platform::TextEncoding::EncodeUtf16LeWithBom(
        R"({"active":0,"fin":[)" + done + R"(],"cin_finish":true,"dial_dis":true,"speed_up":true,"fresh":false})");
    auto table = std::make_shared<testing::TutorialScriptTable>();
    auto gate = std::make_shared<testing::GateStep::Gate>();
    table->Script(eTutorials::T8_Gacha, [gate] {
        std::vector<std::unique_ptr<ATutorialStep>> steps;
        steps.push_back(std::make_unique<testing::GateStep>(gate));
        return steps;
    });
    testing::TestGame::Options options;
    options.dataDir = scratch.Path() / "data";
    options.tutorialScripts = table;
    options.tutorialsDone = false;
    auto game = testing::TestGame::BootOnTheIsland(options);
    auto& items = game->Model<GachaItemsModel>();
    auto& windows = game->Model<WindowsService>();
    GachaItem* first = items.AddNewItem("cap_1");
    items.AddNewItem("cap_2");
    auto& tutorials = game->Model<TutorialModel>();
    tutorials.StartTutorial(eTutorials::T8_Gacha);
    game->Frame();
    ASSERT_TRUE(tutorials.IsAnyTutorialRunning());
    const auto marked = [&] {
        std::vector<const GachaItem*> out;
        auto* inventory = dynamic_cast<GachaInventoryWindow*>(windows.FindInstance("GachaInventoryWindow"));
        for (auto* card : inventory->TabOf(T::Head)->ItemWidgets())
            if (auto* marker = card->GetComponent<TutorialMarker>(); marker && !card->Object().IsDestroyed()) out.push_back(card->Item());
        return out;
    };
    ASSERT_TRUE(game->OpenWindow(std::make_shared<GachaInventoryWindowRequest>(), 0.8));
    EXPECT_EQ(marked(), std::vector<const GachaItem*>{first});

    gate->Open();
    for (int i = 0; i < 60 && tutorials.IsAnyTutorialRunning(); ++i) game->Frame();
    ASSERT_FALSE(tutorials.IsAnyTutorialRunning());
    windows.CloseAllWindows(true);
    game->Advance(0.5);
    items.AddNewItem("hat_rare_1");
    ASSERT_TRUE(game->OpenWindow(std::make_shared<GachaInventoryWindowRequest>(), 0.8));
    EXPECT_TRUE(marked().empty());
}

// Bad templates and cards: an equipped row without places for the slot kinds, and the details
// of an item merged away since its card was made. Each is logged; nothing breaks.
TEST(GachaInventoryBadInput, AnEquippedRowWithoutSlotKindsAndACardOfADeletedItemAreLogged) {
    economy_testing::EconomyGame setup;
    std::string window = [] {
        std::ifstream in(Game::DefaultContentDir() / "Windows" / "GachaInventoryWindow.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string slots = R"("slotsUI": [)";
    const auto at = window.find(slots);
    ASSERT_NE(at, std::string::npos);
    window.replace(at, window.find(']', at) - at + 1, R"("slotsUI": [])");
    setup.content["Windows/GachaInventoryWindow.json"] = window;
    auto game = setup.Boot();
    auto& items = game->Model<GachaItemsModel>();
    GachaItem* kept = items.AddNewItem("cap_1");
    GachaItem* gone = items.AddNewItem("cap_2");
    items.EquipItem(*kept);

    testsupport::ExpectLog("GACHA :: the inventory's equipped row has no place for Head");
    testsupport::ExpectLog("GACHA :: the inventory's equipped row has no place for Random");
    testsupport::AllowLog("GACHA :: the inventory's equipped row has no place for");
    ASSERT_TRUE(game->OpenWindow(std::make_shared<GachaInventoryWindowRequest>(), 0.8));
    auto& windows = game->Model<WindowsService>();
    ASSERT_TRUE(windows.IsWindowOpened<GachaInventoryWindow>());

    items.RemoveItems({gone});
    testsupport::ExpectLog("GACHA :: the item detail popup was asked for an item the player does not own");
    auto request = std::make_shared<GachaItemDetailPopupRequest>();
    request->Item = gone;
    ASSERT_TRUE(game->OpenWindow(request, 0.6));
    auto* popup = dynamic_cast<GachaItemDetailPopup*>(windows.FindInstance("GachaItemDetailPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Item(), nullptr);
    EXPECT_FALSE(popup->equipButton->IsInteractable());
    EXPECT_TRUE(popup->IsUpgradeButtonLocked());
    popup->ClickOnEquipButton();
    popup->ClickOnUpgradeButton();
    EXPECT_TRUE(kept->IsEquipped()) << "the worn item stays worn";
    EXPECT_EQ(items.Items().size(), 1u);
}

}  // namespace
}  // namespace campfire
