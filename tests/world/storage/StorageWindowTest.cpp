/*
 * Opens the storage window in a booted game and works it as a player would: choosing a tab,
 * selecting a row, setting the sale slider and selling. Selecting a row shows the sales panel,
 * whose units and income follow the slider and the stock; a sale then reaches the wallet, the
 * stock, the row's text and the saved documents. Some clicks are real taps through the input path,
 * others raise the button's event directly when only the reaction matters. Animations and delayed
 * work need time, so the tests advance the game between a click and its checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/harness/TestGame.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageNavBar.h"
#include "world/storage/StorageResourceInfoItem.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageTab.h"
#include "world/storage/StorageWindow.h"

namespace campfire {
namespace {

// The shipped save fixture: 120 wood and 45 stone in storage, an empty wallet.
struct StorageWindowGame : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    std::unique_ptr<testing::TestGame> game;
    std::vector<std::string> sales;

    void SetUp() override {
        testing::TestGame::Options options;
        options.preparedData = {"StorageStock"};
        game = testing::TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        subs.push_back(resources().OnResourceSell.Subscribe([this](eResourceItem type, double amount) {
            sales.push_back(std::to_string(static_cast<int>(type)) + " x" + std::to_string(static_cast<int>(amount)));
        }));
    }
    ResourcesModel& resources() { return game->Model<ResourcesModel>(); }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
    // Opens the window by request, waits up to the given time and then finds it in the scene. The
    // reference stays usable as long as the window does.
    StorageWindow& open(eStorageTab tab = eStorageTab::Resources) {
        auto request = std::make_shared<StorageWindowRequest>();
        request->StartTab = tab;
        EXPECT_TRUE(game->OpenWindow(request, 1.0));
        auto* window = game->Game().Runtime().Scenes().FindObjectOfType<StorageWindow>();
        // ASSERT macros cannot be used in a function that returns a value. The throw ends the test
        // as a failure instead of returning a reference to nothing.
        if (!window) throw std::runtime_error("no storage window");
        return *window;
    }
    static std::string text(engine::Label* label) { return label ? label->text : "<none>"; }
    void TapOn(engine::Component* target) { game->TapOn(target, 0.3); }
};

TEST_F(StorageWindowGame, RowsTabsAndOffsetsFollowTheStockAndTheSelection) {
    auto& window = open(eStorageTab::Refined);
    EXPECT_EQ(window.ActiveTab(), eStorageTab::Refined);
    EXPECT_TRUE(window.refinedTab->Object().ActiveSelf()) << "a locked start tab still shows its list";
    EXPECT_FALSE(window.resourcesTab->Object().ActiveSelf());
    // The bar's tabs are indexed from 0: 0 is Resources, 1 is Refined. A locked tab shows its lock
    // icon.
    EXPECT_TRUE(window.navBar->tabs[1].lockIcon->ActiveSelf());
    EXPECT_TRUE(window.navBar->tabs[2].lockIcon->ActiveSelf());
    EXPECT_FALSE(window.navBar->tabs[0].lockIcon->ActiveSelf());
    EXPECT_EQ(window.refinedTab->Rows().size(), 1u) << "locked resources have no row; the free recipe's plank has";

    TapOn(window.navBar->tabs[0].button);
    EXPECT_EQ(window.ActiveTab(), eStorageTab::Resources);
    auto& raw = *window.resourcesTab;
    // Wood and stone are the two resources in the prepared stock, listed in that order; the checks
    // below rely on it.
    ASSERT_EQ(raw.Rows().size(), 2u);
    EXPECT_EQ(text(raw.Rows()[0]->nameText), "WOOD");
    EXPECT_EQ(text(raw.Rows()[0]->amountText), "120");
    EXPECT_EQ(text(raw.Rows()[1]->nameText), "STONE");
    EXPECT_EQ(text(raw.Rows()[1]->priceText), "2");
    // The list's bottom offset follows the sales panel: BaseOffset while it is hidden,
    // SalesPanelOffset while it shows.
    EXPECT_FLOAT_EQ(raw.BottomOffset(), StorageTab::BaseOffset);
    EXPECT_FALSE(window.salesPanel->Object().ActiveSelf());

    // Raises the row's click event itself, without a touch; the tap on the locked tab further down
    // takes the whole input path.
    raw.Rows()[1]->button->OnClicked.Raise();
    game->Advance(0.3);
    EXPECT_TRUE(window.salesPanel->Object().ActiveSelf());
    EXPECT_TRUE(raw.Rows()[1]->outline->ActiveSelf());
    EXPECT_FLOAT_EQ(raw.BottomOffset(), StorageTab::SalesPanelOffset);
    EXPECT_EQ(window.salesPanel->Units(), 45) << "the first showing sells everything";
    // 45 stone at the price of 2 shown in the row.
    EXPECT_EQ(window.salesPanel->Income(), 90);

    // A player's tap on the locked refined tab, from the screen through the UI event system: the
    // button is not interactable, so the bar raises nothing and the window stays as it was.
    int tabClicks = 0;
    // Without this count, tabClicks staying 0 would prove little: a tap that missed the button
    // would give the same result.
    int refused = 0;
    auto heardClickButton = window.navBar->OnClickButton.Subscribe([&](eStorageTab) { ++tabClicks; });
    auto heardClickedDisabled = window.navBar->tabs[1].button->OnClickedDisabled.Subscribe([&] { ++refused; });
    TapOn(window.navBar->tabs[1].button);
    EXPECT_GT(refused, 0) << "the touch reached the locked tab";
    EXPECT_EQ(tabClicks, 0);
    EXPECT_EQ(window.ActiveTab(), eStorageTab::Resources);
    EXPECT_TRUE(window.resourcesTab->Object().ActiveSelf());
    EXPECT_FALSE(window.refinedTab->Object().ActiveSelf());
    EXPECT_TRUE(window.salesPanel->Object().ActiveSelf()) << "the selection survives the locked tap";
    EXPECT_TRUE(raw.Rows()[1]->outline->ActiveSelf());

    // Switching tabs (as an unlocked tab's click does) drops the selection.
    window.ShowTab(eStorageTab::Items, false);
    EXPECT_FALSE(window.salesPanel->Object().ActiveSelf());
    EXPECT_FALSE(raw.Rows()[1]->outline->ActiveSelf());
    // With the selection gone the list takes back the room it gave to the panel.
    EXPECT_FLOAT_EQ(raw.BottomOffset(), StorageTab::BaseOffset);
}

// Sold through the window's own controls: a row, the slider at one half, the sell button.
TEST_F(StorageWindowGame, SellingThroughTheControlsCreditsCoinsTakesStockAndWritesBothRecords) {
    // Lets the writes of the start reach the disk, so that a later difference from these snapshots
    // comes from the sale.
    game->Advance(1.0);
    const auto walletBefore = game->SaveOnDisk("StorageModelSave");
    const auto resourcesBefore = game->SaveOnDisk("ResourcesModelSave");
    auto& window = open();
    auto& raw = *window.resourcesTab;
    ASSERT_FALSE(raw.Rows().empty());
    raw.Rows()[0]->button->OnClicked.Raise();
    game->Advance(0.2);
    // Half of the 120 wood is 60 units, which bring 60 coins below, so wood sells at 1 each.
    window.salesPanel->slider->SetValue(0.5f);
    EXPECT_EQ(window.salesPanel->Units(), 60);
    EXPECT_EQ(text(window.salesPanel->amountText), "60");
    // The coins start at the sell button, as placed when it was clicked (the sale carries the
    // point, not the button).
    ASSERT_NE(window.salesPanel->coinsOrigin, nullptr);
    // Read before the click, because this is the position the coins are expected to start from.
    const auto button = window.salesPanel->coinsOrigin->WorldRect();
    // Declared before the listener, which writes into it by reference.
    std::vector<glm::vec3> coinStarts;
    auto& coins = game->Model<ShowHUDParticleAnimationSignal>();
    auto listening = coins.AddListener([&](const HUDParticleAnimationParameters& p) { coinStarts.push_back(p.StartPosition); });
    window.salesPanel->sellButton->OnClicked.Raise();
    game->Advance(0.2);  // the single-click strategy may hold the click a moment
    // Stops listening once the sale has gone through, so nothing later is added to the list.
    listening.Reset();
    // The start is the centre of the button's rectangle. The list holds one point, so a sale
    // raises the animation signal once.
    EXPECT_EQ(coinStarts, std::vector<glm::vec3>{glm::vec3(button.x + button.w * 0.5f, button.y + button.h * 0.5f, 0.f)});

    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 60);
    EXPECT_EQ(resources().ResourceAmount(eResourceItem::Wood), 60);
    EXPECT_EQ(sales, std::vector<std::string>{"1 x60"});
    EXPECT_EQ(text(raw.Rows()[0]->amountText), "60");
    // The slider still stands at one half, and half of the 60 left is 30.
    EXPECT_EQ(window.salesPanel->Units(), 30) << "same slider, new stock";
    // With the 0.2 s above this makes 0.8 s since the click, past the delay before a change is
    // written.
    game->Advance(0.6);
    EXPECT_NE(game->SaveOnDisk("StorageModelSave"), walletBefore.Text());
    // The pickaxes under key 3 come from the first start with an empty wallet; the coins are added
    // after them under key 1.
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0,"1":60.0},"fresh":false})");
    EXPECT_NE(game->SaveOnDisk("ResourcesModelSave"), resourcesBefore.Text());
    EXPECT_TRUE(game->SaveOnDisk("ResourcesModelSave").Contains(R"("type":1,"stype":0,"amt":60.0,"unlock":true)"));
}

TEST_F(StorageWindowGame, BelowOneUnitTheButtonIsOffAndAClickSellsNothing) {
    auto& wood = *resources().GetResource(eResourceItem::Wood);
    // Leaves 120 - 119.6 = 0.4 wood. The row still exists, but there is no whole unit to sell.
    resources().TakeResource(eResourceItem::Wood, 119.6);
    auto& window = open();
    window.resourcesTab->Rows()[0]->button->OnClicked.Raise();
    game->Advance(0.2);
    // Compared with 1 and not with 0.4, which binary floating point does not hold exactly.
    EXPECT_LT(wood.Amount(), 1);
    EXPECT_FALSE(window.salesPanel->sellButton->IsInteractable());
    // Calls the handler directly, past the disabled button, to show that it refuses on its own and
    // does not rely on the button being off.
    window.salesPanel->OnSellClick();
    game->Advance(0.2);
    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 0);
    // The list is also empty after the TakeResource above: taking stock directly is not reported
    // as a sale.
    EXPECT_TRUE(sales.empty());
}

}  // namespace
}  // namespace campfire
