/*
 * Plays the resources crafting window and its recipe list through a booted game: taps land on the
 * widgets' own buttons, and the checks read what the widgets show, the models behind them and the
 * save on disk. The fixture boots a fresh game for each of its tests, while the last test boots
 * one from an edited copy of the content. Coins, tokens and wood are set straight on the models,
 * and game time is advanced where a craft or a save needs it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/format/TextFormatterExtensions.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/ResourcesCraftingWindowRequest.h"
#include "crafting/ui/CraftingReceiptsWindow.h"
#include "shop/ui/ShopTab.h"
#include "shop/ui/ShopWindow.h"
#include "crafting/ui/ReceiptSlot.h"
#include "crafting/ui/ResourcesCraftingItem.h"
#include "crafting/ui/ResourcesCraftingNavBar.h"
#include "crafting/ui/ResourcesCraftingSlot.h"
#include "crafting/ui/ResourcesCraftingWindow.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Game.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/alerts/UnlockCraftingAlert.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisuals.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

// On the island with nothing crafted yet; the refinery built as its craft upgrade builds it.
struct RefineryWindow : ::testing::Test {
    std::unique_ptr<TestGame> game;

    // An ASSERT in a helper returns from that helper alone. Since SetUp calls this one, gtest
    // still skips the test body when the start sequence did not finish, so no test runs on a
    // half-started game.
    void Boot(TestGame::Options options = {}) {
        game = TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        crafting().UnlockFeature(eCraftingType::Refined);
        game->Advance(0.1);
    }
    void SetUp() override { Boot(); }
    ResourcesCraftingModel& crafting() { return game->Model<ResourcesCraftingModel>(); }
    ResourcesModel& resources() { return game->Model<ResourcesModel>(); }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
    template <class W>
    W* find() {
        return game->Game().Runtime().Scenes().FindObjectOfType<W>();
    }
    // Throws instead of asserting because ASSERT macros need a void function and this one returns
    // a reference. gtest reports the exception as a failure of the running test.
    ResourcesCraftingWindow& open(eCraftingType tab = eCraftingType::Refined) {
        auto request = std::make_shared<ResourcesCraftingWindowRequest>();
        request->StartTab = tab;
        EXPECT_TRUE(game->OpenWindow(request, 1.0));
        auto* window = find<ResourcesCraftingWindow>();
        if (!window) throw std::runtime_error("no crafting window");
        return *window;
    }
    // Finding a window's object does not prove that it is open: a test below keeps using a slot of
    // the refinery after the shop has replaced it. This asks the windows service by name instead.
    bool isOpen(const char* name) {
        for (const auto& w : game->Model<WindowsService>().GetOpenedWindowsNameList())
            if (w == name) return true;
        return false;
    }
    // A missing label gives a text that no check expects, so the test fails with a readable
    // difference and not with a null dereference.
    static std::string text(const engine::Label* label) { return label ? label->text : "<none>"; }
    void tap(const engine::Component* target, double settle = 0.6) { game->TapOn(target, settle); }
};

// The window shows the unlocked slots plus the first locked one: one unlocked slot gives two
// shown, and buying the second gives three.
TEST_F(RefineryWindow, SlotsShowUpToTheFirstLockedOneAndBuyingItShowsTheNext) {
    // Taking the whole count leaves exactly zero. The 500 added later then equals the price, so
    // the purchase is tried at the lowest balance that allows it and must end at zero again.
    wallet().Take(eStorageItem::Soft, wallet().Count(eStorageItem::Soft));
    auto& window = open();
    ASSERT_EQ(window.ShownSlots(), 2);
    auto* first = window.SpawnedSlots()[0];
    auto* second = window.SpawnedSlots()[1];
    EXPECT_EQ(first->ShownFace(), ResourcesCraftingSlot::Face::Empty);
    EXPECT_EQ(text(first->_emptySlotText), "SLOT 1");
    EXPECT_EQ(second->ShownFace(), ResourcesCraftingSlot::Face::Locked);
    EXPECT_EQ(text(second->_lockedText), "BUILD A SLOT 2");
    EXPECT_EQ(text(second->_lockedPurchasePrice), "500");
    EXPECT_FALSE(second->_lockedPurchaseButton->IsInteractable()) << "no coins";
    auto* face = second->_lockedPurchaseButton->GetComponent<engine::Image>();
    auto* look = second->_lockedPurchaseButton->GetComponent<UIButtonVisuals>();
    ASSERT_TRUE(face && look);
    EXPECT_EQ(face->color, look->_disabledColor) << "a slot the player cannot pay for looks disabled";
    EXPECT_EQ(second->_lockedPurchasePrice->color, look->_additionalDisableColor);

    wallet().Add(eStorageItem::Soft, 500);
    // The window is neither tapped nor reopened between the deposit and this check, so the button
    // has to follow the wallet by itself.
    EXPECT_TRUE(second->_lockedPurchaseButton->IsInteractable()) << "coins arriving while the window is open";
    EXPECT_NE(face->color, look->_disabledColor);
    tap(second->_lockedPurchaseButton);
    // Slot indexes count from zero and the labels from one, so index 1 is the slot labelled 2.
    EXPECT_TRUE(crafting().IsSlotUnlocked(eCraftingType::Refined, 1));
    EXPECT_DOUBLE_EQ(wallet().Count(eStorageItem::Soft), 0.0);
    ASSERT_EQ(window.ShownSlots(), 3);
    EXPECT_EQ(window.SpawnedSlots()[1]->ShownFace(), ResourcesCraftingSlot::Face::Empty);
    EXPECT_EQ(text(window.SpawnedSlots()[1]->_emptySlotText), "SLOT 2");
    EXPECT_EQ(text(window.SpawnedSlots()[2]->_lockedText), "BUILD A SLOT 3");
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesCraftingModelSave").Contains(R"({"ID":1,"Unlocked":true)")) << game->SaveOnDisk("ResourcesCraftingModelSave");
}

TEST_F(RefineryWindow, TheWorkshopTabBeforeTheWorkshopKeepsTheRefineryAndSaysWhy) {
    auto& window = open();
    auto& workshopTab = window._navigationBar->tabs[1];
    ASSERT_TRUE(workshopTab.lockIcon && workshopTab.lockIcon->ActiveSelf());
    tap(workshopTab.button, 0.3);
    EXPECT_EQ(window.CurrentTab(), eCraftingType::Refined);
    auto* alert = find<UnlockCraftingAlert>();
    ASSERT_TRUE(alert) << "the must-be-crafted alert";
    EXPECT_TRUE(alert->Object().ActiveInHierarchy());
}

// The player picks a recipe from the list, waits short of wood, then the craft runs.
TEST_F(RefineryWindow, ARecipeChosenFromTheListFillsTheSlotAndItsCellsFollowTheStock) {
    // Both stocks start at zero, so the input cell must read 0/3 and the 600-coin recipe must
    // start out of reach, whatever a new game hands out.
    resources().TakeResource(eResourceItem::Wood, resources().ResourceAmount(eResourceItem::Wood));
    wallet().Take(eStorageItem::Soft, wallet().Count(eStorageItem::Soft));
    auto& window = open();
    auto* slot = window.SpawnedSlots()[0];
    tap(slot->_emptySelectButton);
    ASSERT_TRUE(isOpen("CraftingReceiptsWindow"));
    auto* list = find<CraftingReceiptsWindow>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->ShownReceipts(), 10);
    EXPECT_FLOAT_EQ(list->_resizeTarget->sizeDelta.y, list->_fullSize) << "ten recipes use the full height";
    // The faces form a chain: a purchased recipe makes the next one buyable, and the one after it
    // stays unavailable. Buying row 1 must therefore change row 2 as well. Rows count from zero
    // and recipe ids from one, so row 1 holds recipe 2.
    const auto& rows = list->SpawnedReceipts();
    EXPECT_EQ(rows[0]->ShownFace(), ReceiptSlot::Face::Purchased);
    EXPECT_EQ(text(rows[0]->_resourceName), "WOOD PLANK");
    EXPECT_EQ(rows[1]->ShownFace(), ReceiptSlot::Face::Locked);
    EXPECT_EQ(text(rows[1]->_unlockPrice), "600");
    EXPECT_FALSE(rows[1]->_unlockButton->IsInteractable());
    EXPECT_EQ(rows[2]->ShownFace(), ReceiptSlot::Face::Unavailable);
    EXPECT_EQ(text(rows[2]->_requiredReciept), "UNLOCK Cement");

    wallet().Add(eStorageItem::Soft, 600);
    EXPECT_TRUE(rows[1]->_unlockButton->IsInteractable());
    tap(rows[1]->_unlockButton);
    ASSERT_TRUE(crafting().IsRecipeUnlocked(eCraftingType::Refined, 2));
    EXPECT_EQ(rows[1]->ShownFace(), ReceiptSlot::Face::Purchased) << "bought in place";
    EXPECT_EQ(rows[2]->ShownFace(), ReceiptSlot::Face::Locked) << "the next one becomes buyable";

    tap(rows[0]->_activeSelectButton);
    EXPECT_FALSE(isOpen("CraftingReceiptsWindow")) << "choosing closes the list";
    ASSERT_EQ(slot->ShownFace(), ResourcesCraftingSlot::Face::Active);
    auto* wood = slot->_activeInputs[0];
    EXPECT_EQ(text(wood->_count), "0/3");
    EXPECT_EQ(wood->_count->color, wood->_notEnough);
    EXPECT_TRUE(wood->_exclamationMark->ActiveSelf()) << "waiting for wood";
    EXPECT_FALSE(slot->_activeInputs[1]->Object().ActiveSelf()) << "one input, one cell";
    EXPECT_FLOAT_EQ(slot->_activeCraftProgress->Progress(), 0.f);
    EXPECT_EQ(text(slot->_activeCraftTime), TextFormatterExtensions::exToHumanTimeFormat(8.f)) << "the full craft time";
    // There is nothing to skip yet: with no wood the craft has not begun, so the bar is at zero
    // and the time is the full eight seconds.
    EXPECT_FALSE(slot->_skipTimeButton->IsInteractable());
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesCraftingModelSave").Contains(R"("HasReceiptsInUse":true)"));

    // Ten wood covers the three that a plank needs, and two of the eight seconds leave the craft
    // running with its bar partly filled.
    resources().AddResource(eResourceItem::Wood, 10);
    game->Advance(2.0);
    const auto* model = crafting().GetSlot(eCraftingType::Refined, 0);
    ASSERT_TRUE(model->IsCraftInProgress());
    EXPECT_EQ(wood->_count->color, wood->_default);
    EXPECT_FALSE(wood->_exclamationMark->ActiveSelf());
    EXPECT_GT(slot->_activeCraftProgress->Progress(), 0.f) << "the bar moves";
    EXPECT_TRUE(slot->_skipTimeButton->IsInteractable());

    // No tokens: the skip opens the shop on its token packs, in place of the refinery.
    wallet().Take(eStorageItem::SpeedUpToken, wallet().Count(eStorageItem::SpeedUpToken));
    tap(slot->_skipTimeButton, 0.6);
    auto* shop = find<ShopWindow>();
    ASSERT_TRUE(shop && isOpen("ShopWindow"));
    ASSERT_TRUE(shop->ActiveTab());
    EXPECT_EQ(shop->ActiveTab()->Category, eShopCategory::Consumables);
    EXPECT_TRUE(shop->WindowArgs->NeedFocusOnOffer);
    EXPECT_EQ(shop->WindowArgs->FocusOffer, eShopOfferType::SpeedUpTokens);
    EXPECT_TRUE(model->IsCraftInProgress());
    game->Model<WindowsService>().CloseWindow(*shop);
    game->Advance(0.6);
    // The shop took the refinery's place, so it has to be opened again. The slot pointer from the
    // first opening is used on, which relies on the window keeping its slot objects.
    open();
    // Counted just before the skip. By then roughly four of the eight seconds have run, and the
    // 0.3 after the tap cannot complete the craft, so the extra plank has to come from the tokens.
    const double planks = resources().ResourceAmount(eResourceItem::WoodPlank);
    wallet().Add(eStorageItem::SpeedUpToken, 5);
    tap(slot->_skipTimeButton, 0.3);
    EXPECT_DOUBLE_EQ(resources().ResourceAmount(eResourceItem::WoodPlank), planks + 1) << "a token skip finishes the craft";
    EXPECT_LT(wallet().Count(eStorageItem::SpeedUpToken), 5.0);

    // At least four of the ten wood are still there, enough for another plank, so the slot empties
    // because of the button and not for want of input.
    tap(slot->_activeClearButton);
    EXPECT_EQ(slot->ShownFace(), ResourcesCraftingSlot::Face::Empty);
}

TEST_F(RefineryWindow, AskedToOpenTheListItOpensItForTheFirstFreeSlotAndFocusesTheResource) {
    auto request = std::make_shared<ResourcesCraftingWindowRequest>();
    request->NeedOpenRecipesPopup = true;
    // Cement is the recipe still locked behind 600 coins in a new game, so this also shows that a
    // recipe can be focused before it is bought.
    request->FocusResource = eResourceItem::Cement;
    ASSERT_TRUE(game->OpenWindow(request, 1.0));
    auto* list = find<CraftingReceiptsWindow>();
    ASSERT_TRUE(list && isOpen("CraftingReceiptsWindow"));
    ASSERT_TRUE(list->FocusTarget());
    EXPECT_EQ(list->FocusTarget()->Receipt()->Output().ResourceType, eResourceItem::Cement);
}

// Content with a two-recipe refinery whose plank has no icon.
TEST(RefineryWindowContent, TwoRecipesUseTheSlimListAndAnOutputWithoutAnIconIsLoggedAndShowsNone) {
    testsupport::ExpectLog("CRAFTING :: WoodPlank has no icon; its cell shows none");
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal clears what an earlier process with the same id may have left.
    const auto content = std::filesystem::temp_directory_path() / ("campfire-crafting-ui-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    {
        std::ifstream in(content / "Json" / "RefineryReceipts.json");
        std::string doc((std::istreambuf_iterator<char>(in)), {});
        const auto third = doc.find("\"RecieptID\": 3");
        ASSERT_NE(third, std::string::npos);
        // Cuts the array just before recipe 3: from its id back to the opening brace, then back to
        // the comma in front. A list of 1, 2, 3 and more becomes 1 and 2 with a new closing
        // bracket. This needs recipes in id order and no nested brace ahead of the id.
        const auto comma = doc.rfind(',', doc.rfind('{', third));
        std::ofstream(content / "Json" / "RefineryReceipts.json") << doc.substr(0, comma) << "]";
        std::ifstream assets(content / "Configs" / "ResourcesAssetsConfig.json");
        std::string config((std::istreambuf_iterator<char>(assets)), {});
        // The pattern is 16 characters long with its quotes. The replacement does not contain the
        // pattern, so the search runs out and the loop ends.
        for (std::string::size_type at; (at = config.find("\"Icon_WoodPlank\"")) != std::string::npos;) config.replace(at, 16, "\"\"");
        std::ofstream(content / "Configs" / "ResourcesAssetsConfig.json") << config;
    }
    {
        testsupport::AllowLog("WoodPlank");
        auto game = TestGame::Boot(TestGame::Options{.contentDir = content, .preparedData = {"SalesDone"}}, 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        auto& crafting = game->Model<ResourcesCraftingModel>();
        crafting.UnlockFeature(eCraftingType::Refined);
        ASSERT_TRUE(crafting.SetReceiptToSlot(eCraftingType::Refined, 0, 1));
        ASSERT_TRUE(game->OpenWindow(std::make_shared<ResourcesCraftingWindowRequest>(), 1.0));
        auto* window = game->Game().Runtime().Scenes().FindObjectOfType<ResourcesCraftingWindow>();
        ASSERT_TRUE(window);
        auto* slot = window->SpawnedSlots()[0];
        ASSERT_EQ(slot->ShownFace(), ResourcesCraftingSlot::Face::Active);
        EXPECT_FALSE(slot->_activeOutput->_icon->Object().ActiveSelf()) << "no icon, no picture";
        // An occupied slot reaches the list through its replace button; the select button used
        // earlier belongs to the empty face.
        game->TapOn(slot->_activeReplaceButton, 0.6);
        auto* list = game->Game().Runtime().Scenes().FindObjectOfType<CraftingReceiptsWindow>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->ShownReceipts(), 2);
        EXPECT_FLOAT_EQ(list->_resizeTarget->sizeDelta.y, list->_slimSize);
    }
    // The game lived in the block above and is destroyed by now, so its content folder is deleted
    // only after it has shut down.
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace campfire
