/*
 * Drives the shop window inside a running game, mostly by taps and simulated time, then reads back
 * the widgets, the wallet and the shop model. The fixture boots a game before each test, and some
 * tests boot another from a prepared save or with other content. A typical test sets the wallet or
 * campfire, calls open(), acts, and checks after letting time pass. Closing keeps the window
 * object, so tests hold one ShopWindow reference and its tab pointers across close() and a later
 * open(). The last group without a fixture checks text formatting alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enums/eOfferPurchaseType.h"
#include "base/enums/eOfferRewardType.h"
#include "base/enums/ePickaxeItems.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/eFacilityType.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/ui/LostTempleWindow.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "crafting/upgrades/LostTempleWindowRequest.h"
#include "crafting/upgrades/ObservatoryWindowRequest.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "config/PickaxeItemIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/time/Clock.h"
#include "shop/offers/PickaxeSpecialOfferPopupRequest.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/popups/PickaxeSpecialOfferPopup.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalAdNetwork.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/ui/CalendarShopTab.h"
#include "shop/ui/DailyOffersShopSection.h"
#include "shop/ui/FreeOfferShopSection.h"
#include "shop/ui/GearUpShopTab.h"
#include "shop/ui/PickaxeOfferShopSection.h"
#include "shop/ui/ShopFreeOfferItem.h"
#include "shop/ui/ShopItemDaily.h"
#include "shop/ui/ShopPickaxeItemIcon.h"
#include "shop/ui/ConsumablesShopSection.h"
#include "shop/ui/ConsumablesShopTab.h"
#include "shop/ui/FreeLootBoxShopSection.h"
#include "shop/ui/LootBoxesShopTab.h"
#include "shop/ui/ShopFreeLootBoxItem.h"
#include "shop/ui/ShopItemConsumable.h"
#include "shop/ui/ShopItemOfflineOffer.h"
#include "shop/ui/ShopItemPrice.h"
#include "shop/ui/ShopNavigationBar.h"
#include "shop/ui/ShopNavigationButton.h"
#include "shop/ui/ShopPickaxeOfferItem.h"
#include "shop/ui/ShopWindow.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/hud/TopHUD.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/widgets/ScrollRectMover.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "ui/windows/eWindowType.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/hud/MoneyHUD.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

struct Shop : ::testing::Test {
    // Owned here and replaced by each Boot, so a reference or pointer taken through wallet(),
    // find() or open() is good only until the next Boot.
    std::unique_ptr<TestGame> game;

    // Gives each test a plain game. A test that needs another save or overlay calls Boot or
    // BootAtCampfire itself, which throws this one away.
    void SetUp() override { Boot(); }
    void Boot(TestGame::Options options = {}) {
        // The game before goes first: each game's log sink hands back the one it found.
        game.reset();
        // On the island with the loading screen gone: the HUD takes taps.
        game = TestGame::BootOnTheIsland(std::move(options));
        // A fatal assertion needs a void function, which is why Boot returns nothing. A failure
        // during SetUp makes gtest skip the test body; a failure in a Boot called from a test
        // leaves only Boot.
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    // Searches the scenes of the current game at the moment of the call, so it must run after the
    // window it looks for has opened. Callers check the result for null.
    template <class W>
    W* find(bool inactive = false) {
        return game->Game().Runtime().Scenes().FindObjectOfType<W>(inactive);
    }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
    WindowsService& windows() { return game->Model<WindowsService>(); }
    bool shopOpen() { return windows().IsWindowOpened<ShopWindow>(); }
    // The default argument is built anew at each call, so no two openings share a request. The
    // function returns a reference and so can't use a fatal assertion: a missing window throws
    // instead, which gtest reports as a failure of the test.
    ShopWindow& open(std::shared_ptr<ShopWindowWindowRequest> request = std::make_shared<ShopWindowWindowRequest>()) {
        EXPECT_TRUE(game->OpenWindow(request, 0.6));
        auto* shop = find<ShopWindow>();
        if (!shop) throw std::runtime_error("no shop window");
        return *shop;
    }
    void close(ShopWindow& shop) {
        windows().CloseWindow(shop);
        // Lets the closing play out before the caller goes on. The tests then change levels, days
        // or tickets with the shop shut and open it again.
        game->Advance(0.6);
    }
    // Climbs through the model one level at a time, so each upgrade has its usual effects: from
    // level 1 to 3 it makes two calls. A level already reached makes none. It relies on each call
    // raising the level.
    void campfireTo(int level) {
        auto& facilities = game->Model<MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < level) facilities.UpgradeFacility(eFacilityType::CampFire);
        game->Advance(0.2);
    }
    // Several counters can show one currency, so the object's path tells them apart. An empty
    // `under` accepts a counter anywhere below "TopBar/", while "Shared/Wallet" accepts only those
    // whose path holds "TopBar/Shared/Wallet". The search takes in inactive objects and then drops
    // any not active in the hierarchy or without a button. The first match wins; null means none
    // is on screen.
    MoneyHUD* counter(eStorageItem currency, const std::string& under = "") {
        for (auto* hud : game->Game().Runtime().Scenes().FindObjectsOfType<MoneyHUD>(true))
            if (hud->_currrencyType == currency && hud->_button && hud->Object().ActiveInHierarchy() &&
                hud->Object().Path().find("TopBar/" + under) != std::string::npos)
                return hud;
        return nullptr;
    }
    // Looks in the game's own navigation bar, not the one inside the shop window. Null stands both
    // for no bar and for no button of that type.
    NavigationBarButton* barTab(eNavigationBarItemType type) {
        auto* bar = find<NavigationBar>();
        if (!bar) return nullptr;
        for (auto* b : bar->buttons)
            if (b && b->type == type) return b;
        return nullptr;
    }
    // Keeps the order of the bar's button list, so a test can compare the result with an exact
    // sequence. It reads each button's own active flag, whatever the state of its parents.
    std::vector<eShopCategory> visibleButtons(ShopWindow& shop) {
        std::vector<eShopCategory> shown;
        for (auto* b : shop.navigationBar->buttons)
            if (b->Object().ActiveSelf()) shown.push_back(b->buttonType);
        return shown;
    }
    static ConsumablesShopTab* consumables(ShopWindow& shop) {
        // The cast gives null when the tab is of another class, so this works only while the
        // Consumables category is served by a ConsumablesShopTab.
        return dynamic_cast<ConsumablesShopTab*>(shop.TabOf(eShopCategory::Consumables));
    }
    RewardedModel& rewarded() { return game->Model<RewardedModel>(); }
    // A save whose campfire already stands at that level, so the shop unlocked its offers at start.
    void BootAtCampfire(int level, std::filesystem::path overlay = TestGame::kLoopbackContent) {
        TestGame::Options options;
        options.contentOverlay = std::move(overlay);
        // There are two saves to choose from: 4 and above takes CampfireFour, anything lower takes
        // CampfireThree. A call with 2 would therefore still start at the level-three save.
        options.preparedData = {level >= 4 ? "CampfireFour" : "CampfireThree"};
        Boot(std::move(options));
    }
    template <class F>
    bool runUntil(F done, double seconds = 10.0) {
        // Checks before each step of 0.1 simulated seconds, so a condition that already holds
        // costs no time, and the default limit allows about a hundred steps. The condition is
        // asked once more at the end, so one met by the last step still counts.
        for (double t = 0; t < seconds && !done(); t += 0.1) game->Advance(0.1);
        return done();
    }
};

// Every way into the shop, tapped as a player does: the tab it opens on and the section it asks for.
TEST_F(Shop, EachOpenerOpensTheShopOnItsTabAndSection) {
    // One way into the shop and what it should lead to. `section` is compared only when `focus` is
    // true and `tab` is Consumables; in the other rows it merely fills the field. `tap` takes the
    // fixture as an argument, so it works on the game booted for its own row.
    struct Opener {
        const char* name;
        std::function<void(Shop&)> tap;
        eShopCategory tab;
        bool focus;
        eShopOfferType section;
    };
    // The counter is looked up when the row runs, not when the table is built. A failed assertion
    // in here leaves just the lambda; the check in the loop that the shop is open then ends the
    // test.
    auto tapCounter = [](eStorageItem currency, const char* under) {
        return [currency, under](Shop& t) {
            auto* hud = t.counter(currency, under);
            ASSERT_TRUE(hud) << "a tappable counter";
            t.game->TapOn(hud->_button, 0.6);
        };
    };
    // Counters inside the wallet can be found by counter() only once they are active, so the rows
    // for tokens and picks call this before tapping them.
    auto openWallet = [](Shop& t) {
        for (auto* b : t.game->Game().Runtime().Scenes().FindObjectsOfType<UIButtonComponent>())
            if (b->Object().Path().ends_with("Shared/Wallet")) t.game->TapOn(b, 0.6);
    };
    // `request` and `window` are factories called at tap time, because a window found while the
    // table was built would belong to a game already destroyed. The order matters: coins come
    // first so the upgrade can be paid for, the upgrade is tapped so there is something to skip,
    // and the tokens are emptied just before the skip is tapped, which sends the player to the
    // shop.
    auto skipShortOfTokens = [](auto request, auto window) {
        return [request, window](Shop& t) {
            ASSERT_TRUE(t.game->OpenWindow(request(), 1.0));
            auto* w = window(t);
            ASSERT_TRUE(w);
            t.wallet().Add(eStorageItem::Soft, 1e7);
            t.game->TapOn(w->_upgradeButton, 0.6);
            t.wallet().Take(eStorageItem::SpeedUpToken, t.wallet().Count(eStorageItem::SpeedUpToken));
            t.game->TapOn(w->_skipTokens, 0.6);
        };
    };
    // The picks counter has two rows because its target moves: Consumables in a new game, GearUp
    // once the campfire stands at 3. The bar's tab is the one row that asks for no focus. Lambdas
    // that capture by reference use the helpers above, which outlive the table.
    const std::vector<Opener> openers = {
        {"coins counter", tapCounter(eStorageItem::Soft, ""), eShopCategory::Consumables, true, eShopOfferType::Consumable},
        {"gems counter", tapCounter(eStorageItem::Hard, ""), eShopCategory::Consumables, true, eShopOfferType::Gems},
        {"tickets counter", tapCounter(eStorageItem::AdTicket, "Shared/AdTickets"), eShopCategory::Consumables, true,
         eShopOfferType::AdsTickets},
        {"tokens counter in the wallet",
         [&](Shop& t) {
             openWallet(t);
             tapCounter(eStorageItem::SpeedUpToken, "Shared/Wallet")(t);
         },
         eShopCategory::Consumables, true, eShopOfferType::SpeedUpTokens},
        {"picks counter before the expedition",
         [&](Shop& t) {
             openWallet(t);
             tapCounter(eStorageItem::Pickaxe, "Shared/Wallet")(t);
         },
         eShopCategory::Consumables, true, eShopOfferType::Consumable},
        {"picks counter with the expedition open",
         [&](Shop& t) {
             t.campfireTo(3);
             openWallet(t);
             tapCounter(eStorageItem::Pickaxe, "Shared/Wallet")(t);
         },
         eShopCategory::GearUp, true, eShopOfferType::Consumable},
        {"the bar's shop tab",
         [](Shop& t) {
             auto* tab = t.barTab(eNavigationBarItemType::Shop);
             ASSERT_TRUE(tab);
             t.game->TapOn(tab->button, 0.6);
         },
         eShopCategory::Consumables, false, eShopOfferType::Consumable},
        {"observatory skip short of tokens",
         skipShortOfTokens([] { return std::make_shared<ObservatoryWindowRequest>(); },
                           [](Shop& t) { return t.find<ObservatoryWindow>(); }),
         eShopCategory::Consumables, true, eShopOfferType::SpeedUpTokens},
        {"temple skip short of tokens",
         skipShortOfTokens([] { return std::make_shared<LostTempleWindowRequest>(); },
                           [](Shop& t) { return t.find<LostTempleWindow>(); }),
         eShopCategory::Consumables, true, eShopOfferType::SpeedUpTokens},
    };
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        // A new game for each row, so an open shop, spent tokens or a raised campfire can't carry
        // over into the next.
        Boot();
        o.tap(*this);
        ASSERT_TRUE(shopOpen());
        auto* shop = find<ShopWindow>();
        ASSERT_TRUE(shop && shop->ActiveTab());
        EXPECT_EQ(shop->ActiveTab()->Category, o.tab);
        EXPECT_EQ(shop->WindowArgs->NeedFocusOnOffer, o.focus);
        // The rows for the bar's tab and for GearUp end here, since the scroll check below reads
        // the sections of the consumables tab.
        if (!o.focus || o.tab != eShopCategory::Consumables) continue;
        EXPECT_EQ(shop->WindowArgs->FocusOffer, o.section);
        auto* tab = consumables(*shop);
        auto* section = tab->SectionOf(o.section);
        ASSERT_TRUE(section);
        // The focused position is worked out from rectangles, so the layout is brought up to date
        // before it is measured.
        game->Layout();
        const glm::vec2 focused = tab->scrollMover->CalculateFocusedScrollPosition(*section->Object().GetComponent<engine::RectTransform>());
        // The expected value comes from the mover itself, so this proves that the window scrolled
        // to the right section, not that the mover's arithmetic is right. Only the vertical part
        // is compared, within 0.02 of the normalized range.
        EXPECT_NEAR(tab->scrollRect->NormalizedPosition().y, focused.y, 0.02f) << "the section in view";
    }
}

TEST_F(Shop, ANewGameOpensOnConsumablesWithTwoTabsAndTheCampfireAddsTheOthers) {
    // Taken once and used after both later openings, whose return values are ignored because they
    // would name the same window.
    auto& shop = open();
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::Consumables);
    EXPECT_EQ(visibleButtons(shop), (std::vector<eShopCategory>{eShopCategory::SpecialOffers, eShopCategory::Consumables}));
    close(shop);

    campfireTo(3);
    open();
    // No tab was requested, yet the start moves from Consumables to LootBoxes: at campfire 3 the
    // free box is waiting, and a waiting free offer decides the opening tab.
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::LootBoxes);
    EXPECT_EQ(visibleButtons(shop).size(), 4u);
    close(shop);

    campfireTo(4);
    open();
    const auto shown = visibleButtons(shop);
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), eShopCategory::Calendar), shown.end());
}

TEST_F(Shop, ASecondOpeningUpdatesTheItemsItHasAndMakesNoMore) {
    campfireTo(4);
    auto& shop = open();
    auto* tab = consumables(shop);
    std::vector<std::size_t> counts;
    for (auto* s : tab->consumablesSections) counts.push_back(s->Items().size());
    // Counted apart from the item lists, because a rebuild could leave old cards under the content
    // object while the list itself kept its length.
    const std::size_t children = tab->SectionOf(eShopOfferType::Gems)->content->ChildCount();
    close(shop);
    open();
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(tab->consumablesSections[i]->Items().size(), counts[i]);
    EXPECT_EQ(tab->SectionOf(eShopOfferType::Gems)->content->ChildCount(), children);
    // A request while it is open opens it again with the new request.
    auto again = std::make_shared<ShopWindowWindowRequest>();
    // This request differs from the first in tab and focus, so the window can't pass by keeping
    // its old arguments.
    again->NeedFocusOnOffer = true;
    again->StartTab = eShopCategory::Consumables;
    again->FocusOffer = eShopOfferType::SpeedUpTokens;
    EXPECT_TRUE(windows().RequestWindow(again));
    game->Advance(0.2);
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::Consumables);
    // Compares addresses: the window must hold this very request, not the earlier one with some
    // fields changed.
    EXPECT_EQ(shop.WindowArgs.get(), again.get());
}

TEST_F(Shop, AFocusOnNoSectionNeitherScrollsNorResets) {
    auto& shop = open();
    auto* tab = consumables(shop);
    game->Layout();
    // A place between the ends, so both a reset to the top, which is 1, and a scroll to some
    // section would show. The value is read back afterwards, so the later comparison uses what the
    // scroll rect really holds.
    tab->scrollRect->SetNormalizedPosition({0.f, 0.35f});
    const float before = tab->scrollRect->NormalizedPosition().y;
    close(shop);
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->NeedFocusOnOffer = true;
    request->StartTab = eShopCategory::Consumables;
    request->FocusOffer = eShopOfferType::Daily;  // no consumables section sells it
    open(request);
    // A reset to the top happens a frame after opening, so the position is read only after enough
    // time for one to have shown itself.
    game->Advance(0.2);
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::Consumables);
    EXPECT_FLOAT_EQ(tab->scrollRect->NormalizedPosition().y, before);

    // Without a focus every tab goes back to the top a frame later.
    close(shop);
    open();
    game->Advance(0.1);
    EXPECT_FLOAT_EQ(tab->scrollRect->NormalizedPosition().y, 1.f);
}

// A pack paid in gems waits for them, and its tap hands the offer to the purchase flow.
TEST_F(Shop, AGemPackWakesWhenGemsArriveAndItsTapDispatchesThePurchase) {
    // With no gems at all the pack must start out dead, whatever the new game gave the player.
    wallet().Take(eStorageItem::Hard, wallet().Count(eStorageItem::Hard));
    auto& shop = open();
    auto* coins = consumables(shop)->SectionOf(eShopOfferType::Consumable);
    ASSERT_TRUE(coins && !coins->Items().empty());
    ShopItemConsumable* pack = coins->Items().front();
    ASSERT_EQ(pack->Offer()->PurchaseData().CurrencyType, eStorageItem::Hard);
    EXPECT_FALSE(pack->button->IsInteractable());
    std::vector<ShopOffer*> bought;
    auto listener = game->Model<PurchaseShopOfferSignal>().AddListener([&](const PurchaseShopOfferData& d) { bought.push_back(d.Offer); });
    // The signal must stay silent here. The listener was added first, so a purchase sent by this
    // tap would be recorded.
    game->TapOn(pack->button, 0.3);
    EXPECT_TRUE(bought.empty()) << "an unaffordable pack takes no tap";

    // Adds exactly the price to an empty purse, so holding just enough must count as affordable.
    // No time passes before the next check: the card has to answer the wallet's change itself,
    // without waiting for a frame or a new opening.
    wallet().Add(eStorageItem::Hard, pack->Offer()->PurchaseData().Amount);
    EXPECT_TRUE(pack->button->IsInteractable()) << "gems arriving while the shop is open";
    game->TapOn(pack->button, 0.3);
    ASSERT_EQ(bought.size(), 1u);
    // The listener must receive the card's own offer object, not another one with the same
    // contents.
    EXPECT_EQ(bought[0], pack->Offer());

    // The first purchase of a type hides that type's badges.
    auto* tokens = consumables(shop)->SectionOf(eShopOfferType::SpeedUpTokens);
    ASSERT_TRUE(tokens && !tokens->Items().empty());
    ASSERT_TRUE(tokens->Items().front()->firstPurchase->ActiveSelf()) << "tokens carry a first-purchase bonus";
    EXPECT_EQ(tokens->Items().front()->firstPurchaseText->text, "+5");
    // Raised by hand, so this part covers only how the cards react to the event. Every token card
    // must drop its badge, not just the first.
    game->Model<ShopModel>().OnOfferPurchasedFirstTime.Raise(eShopOfferType::SpeedUpTokens);
    for (auto* item : tokens->Items()) EXPECT_FALSE(item->firstPurchase->ActiveSelf());
}

// The real link: the first token pack bought by a tap on its card hides the first-purchase badge
// of every token pack, and pays its bonus with it.
TEST_F(Shop, TheFirstTokenPackBoughtByATapHidesEveryTokenBadge) {
    // Opened as the tokens counter opens it: scrolled to the token packs.
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->NeedFocusOnOffer = true;
    request->StartTab = eShopCategory::Consumables;
    request->FocusOffer = eShopOfferType::SpeedUpTokens;
    auto& shop = open(request);
    game->Advance(0.3);
    auto* tokens = consumables(shop)->SectionOf(eShopOfferType::SpeedUpTokens);
    ASSERT_TRUE(tokens && !tokens->Items().empty());
    ShopItemConsumable* pack = tokens->Items().front();
    ASSERT_TRUE(pack->firstPurchase->ActiveSelf());
    const auto& price = pack->Offer()->PurchaseData();
    // Only a price in game currency needs funding, and the wallet gets at least that much. The
    // token count is read after this step, so the funding can't be mistaken for a reward.
    if (price.Type == eOfferPurchaseType::GameCurrency) wallet().Add(price.CurrencyType, price.Amount);
    const double before = wallet().Count(eStorageItem::SpeedUpToken);
    const auto& reward = pack->Offer()->GetFirstReward();
    game->TapOn(pack->button, 0.6);
    // The first purchase pays the base amount and the bonus together: a pack of 10 with a bonus of
    // 5, say, would have to raise the count by 15.
    EXPECT_DOUBLE_EQ(wallet().Count(eStorageItem::SpeedUpToken), before + reward.Amount + reward.Bonus);
    for (auto* item : tokens->Items()) EXPECT_FALSE(item->firstPurchase->ActiveSelf());
}

// The free box: taken it reloads with its timer; the end of the reload brings back its look and the tab's dot.
TEST_F(Shop, AFinishedReloadTurnsTheFreeBoxAvailableAndBringsTheDotBack) {
    campfireTo(3);
    auto& shop = open();
    auto* boxes = dynamic_cast<LootBoxesShopTab*>(shop.TabOf(eShopCategory::LootBoxes));
    ASSERT_TRUE(boxes && !boxes->freeLootBoxSection->Items().empty());
    auto* item = boxes->freeLootBoxSection->Items().front();
    auto* offer = item->Offer();
    auto* dot = shop.navigationBar->ButtonOf(eShopCategory::LootBoxes)->notificationDot;
    // The reload must begin from an available box, or the dot and the live button below would
    // prove nothing about the change.
    ASSERT_EQ(offer->State(), eFreeOfferState::Available);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_TRUE(item->button->IsInteractable());

    // Puts the box into its reload as a taking would, without going through the reward. The loop
    // then uses up the rewarded views, because a box with one left would show the video button in
    // place of the plain one.
    offer->SetToReloadState();
    while (offer->RewardedLeft() > 0) offer->WatchRV();
    game->Advance(0.3);
    EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_TRUE(item->timerContainer->ActiveSelf());
    EXPECT_FALSE(item->button->IsInteractable());
    EXPECT_FALSE(item->rvButton->Object().ActiveSelf()) << "no rewarded view left";
    // A reload that has just begun still has hours to run, so its text must carry the hour mark.
    EXPECT_NE(item->timeText->text.find("h"), std::string::npos) << item->timeText->text;

    // Ends the wait at once, without moving the clock by hours. The open window has to pick up the
    // change by itself, as it is not opened again.
    offer->SkipTimer();
    game->Advance(0.3);
    EXPECT_EQ(offer->State(), eFreeOfferState::Available);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_FALSE(item->timerContainer->ActiveSelf());
    EXPECT_TRUE(item->button->IsInteractable());
}

// A box reloading with a rewarded view left offers the video with its badge: dead while no video
// is ready, in the ticket look while a ticket can stand in. Once the view is used the plain
// button comes back, inactive until the timer ends.
TEST_F(Shop, AReloadingFreeBoxWithAViewLeftOffersTheVideoOrATicket) {
    BootAtCampfire(3);
    // A ticket left over from the save would put the button in its ticket look, and the first
    // check expects the video look.
    wallet().Take(eStorageItem::AdTicket, wallet().Count(eStorageItem::AdTicket));
    // The ad becomes ready only after some simulated time. Without this wait the first check could
    // find the button dead.
    ASSERT_TRUE(runUntil([&] { return rewarded().IsRewardedReady(); }));
    auto& shop = open();
    auto* boxes = dynamic_cast<LootBoxesShopTab*>(shop.TabOf(eShopCategory::LootBoxes));
    ASSERT_TRUE(boxes && !boxes->freeLootBoxSection->Items().empty());
    auto* item = boxes->freeLootBoxSection->Items().front();
    ASSERT_TRUE(item->rvVisuals && item->rvVisuals->_rvIcon && item->rvVisuals->_ticketIcon);
    auto* offer = item->Offer();
    offer->SetToReloadState();
    ASSERT_GT(offer->RewardedLeft(), 0);
    game->Advance(0.3);
    // The video button and the plain button exclude each other, and the timer shows in every case.
    // When `rvShown` is false the function returns early, so the last two flags are ignored and
    // the hidden button's icons are not examined.
    auto looks = [&](bool rvShown, bool rvLive, bool ticket, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(item->rvButton->Object().ActiveSelf(), rvShown);
        EXPECT_EQ(item->button->Object().ActiveSelf(), !rvShown);
        EXPECT_EQ(item->notification->ActiveSelf(), rvShown);
        EXPECT_TRUE(item->timerContainer->ActiveSelf());
        if (!rvShown) return;
        EXPECT_EQ(item->rvButton->IsInteractable(), rvLive);
        EXPECT_EQ(item->rvVisuals->_ticketIcon->Object().ActiveSelf(), ticket);
        EXPECT_EQ(item->rvVisuals->_rvIcon->Object().ActiveSelf(), !ticket);
    };
    looks(true, true, false, "a video ready");
    // No time passes between the wallet change and the check, so the badge must follow the ticket
    // count directly, in both directions.
    wallet().Add(eStorageItem::AdTicket, 1);
    looks(true, true, true, "a ticket held");
    wallet().Take(eStorageItem::AdTicket, 1);
    looks(true, true, false, "the ticket gone");

    auto& service = dynamic_cast<LocalRVService&>(game->Model<IRVService>());
    // Loading is made to fail before the ready video is shown. Showing uses that video up, the
    // next load fails, and the service is left with nothing ready. The box's own view must stay
    // unspent, as the checks that follow still expect the video button.
    service.Network().GetSettings().loadSucceeds = false;
    service.ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    ASSERT_TRUE(runUntil([&] { return !rewarded().IsRewardedReady(); }));
    // The card learns it when it shows again.
    close(shop);
    open();
    looks(true, false, false, "no video ready");
    // This direction needs no new opening: once a video loads, the visible card turns live again.
    service.Network().GetSettings().loadSucceeds = true;
    ASSERT_TRUE(runUntil([&] { return rewarded().IsRewardedReady(); }));
    looks(true, true, false, "a video loaded again");

    // The view spent by a tap (a ticket stands in for the video).
    wallet().Add(eStorageItem::AdTicket, 1);
    // A video is ready as well, yet the ticket is what gets spent: the count goes from 1 to 0
    // along with the last view.
    game->TapOn(item->rvButton, 0.3);
    EXPECT_EQ(offer->RewardedLeft(), 0);
    EXPECT_DOUBLE_EQ(wallet().Count(eStorageItem::AdTicket), 0.0) << "the ticket paid for the view";
    looks(false, false, false, "the view used");
    EXPECT_FALSE(item->button->IsInteractable());
}

// A new day while the shop is closed rebuilds the calendar's cards from the rotated offers at the
// next opening; a day whose rotation holds no offer keeps the old cards and the flag.
TEST_F(Shop, ANewDayRebuildsTheDailyCardsAndAnEmptyRotationKeepsThem) {
    BootAtCampfire(4, CAMPFIRE_TEST_DATA_DIR "/DailyGapContent");
    auto& model = game->Model<ShopModel>();
    auto& clock = game->Game().Runtime().WallClock();
    // Frozen at its present time, so the day can change only through nextDay(), however long the
    // test takes.
    clock.Freeze(clock.Now());
    auto nextDay = [&] {
        // A full day always crosses into the next date, and the frame after it lets the game
        // notice.
        clock.Advance(std::chrono::hours(24));
        game->Frame();
    };
    // The day in the rotation depends on when the test runs, so it is walked forward to index 0.
    // At most three steps are made, and the assertion below reports a rotation that has not come
    // round by then.
    for (int i = 0; i < 3 && model.SaveData->DailyOffers.Index != 0; ++i) nextDay();
    ASSERT_EQ(model.SaveData->DailyOffers.Index, 0);
    auto& shop = open();
    auto* calendar = dynamic_cast<CalendarShopTab*>(shop.TabOf(eShopCategory::Calendar));
    ASSERT_TRUE(calendar && calendar->dailyOffersSection);
    auto* section = calendar->dailyOffersSection;
    // Reads the section again at each call, because a rebuild replaces the cards.
    auto shown = [&] {
        std::vector<std::string> ids;
        for (auto* item : section->Items()) ids.push_back(item->Offer()->Id());
        return ids;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"DAILY_PICKS_1"});
    close(shop);

    nextDay();
    ASSERT_TRUE(model.NeedToUpdateDailyOffersUI());
    open();
    EXPECT_EQ(shown(), std::vector<std::string>{"DAILY_TOKENS_1"});
    // The list of ids can't show a leftover card, so the content object's children are counted
    // too.
    EXPECT_EQ(section->content->ChildCount(), 1u) << "the old card is gone";
    EXPECT_FALSE(model.NeedToUpdateDailyOffersUI());
    // Kept to compare by address after the empty day: the same card must still stand there, not a
    // new one made for the same offer.
    ShopItemDaily* card = section->Items().front();
    close(shop);

    nextDay();  // the rotation's day names no offer
    ASSERT_TRUE(model.GetDailyOffers().empty());
    open();
    ASSERT_EQ(section->Items().size(), 1u);
    EXPECT_EQ(section->Items().front(), card);
    EXPECT_EQ(shown(), std::vector<std::string>{"DAILY_TOKENS_1"});
    EXPECT_TRUE(model.NeedToUpdateDailyOffersUI()) << "kept for a day that has offers";
}

// Buying the last gear offer by taps takes its card away and hides the section.
TEST_F(Shop, BuyingTheLastGearOfferHidesItsSection) {
    BootAtCampfire(3);
    // More than enough for the gear on sale here, so the loop is not stopped by the purse.
    wallet().Add(eStorageItem::Soft, 1e6);
    auto& shop = open();
    game->TapOn(shop.navigationBar->ButtonOf(eShopCategory::GearUp)->button, 0.3);
    ASSERT_EQ(shop.ActiveTab()->Category, eShopCategory::GearUp);
    auto* section = dynamic_cast<GearUpShopTab*>(shop.ActiveTab())->pickaxeOfferSection;
    ASSERT_TRUE(section && section->IsActive() && section->Items().size() > 1);
    int emptied = 0;
    auto heard = section->OnSectionsEmpty.Subscribe([&] { ++emptied; });
    // Each round must remove exactly one card. If a purchase withdraws nothing, the assertion on
    // the size ends the test, so the loop can't run forever.
    while (!section->Items().empty()) {
        auto* card = section->Items().front();
        // Copied out before the tap, because the messages below need it after the card has been
        // withdrawn.
        const std::string id = card->Offer()->Id();
        const std::size_t before = section->Items().size();
        game->TapOn(card->buyButton, 0.6);
        // Whatever the grant showed over the shop is closed, as a player would.
        windows().CloseActiveWindowsByType(eWindowType::Popup, true, true);
        game->Advance(0.2);
        ASSERT_EQ(section->Items().size(), before - 1) << id << " bought and withdrawn";
        // With two cards before the purchase one is left and the section stays; with one before,
        // none is left and it must go.
        EXPECT_EQ(section->IsActive(), before > 1) << id;
    }
    EXPECT_FALSE(section->Object().ActiveSelf());
    // Counted over the whole run: the event belongs to the last card alone, so purchases that
    // leave cards behind must not raise it.
    EXPECT_EQ(emptied, 1);
}

// The bar of counters draws above windows: it steps aside while the shop is open and comes back
// as it closes.
TEST_F(Shop, TheOpenShopHidesTheTopBarAndClosingBringsItBack) {
    auto* top = find<TopHUD>();
    ASSERT_TRUE(top && top->canvasGroup);
    auto* coins = counter(eStorageItem::Soft);
    ASSERT_TRUE(coins);
    // Opened from a counter on the bar itself, so the bar is known to be visible and taking taps
    // just before it is hidden.
    game->TapOn(coins->_button, 0.6);
    ASSERT_TRUE(shopOpen());
    EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 0.f);
    // Transparency alone is not enough: an invisible bar that still blocked raycasts would swallow
    // taps meant for the window beneath it.
    EXPECT_FALSE(top->canvasGroup->blocksRaycasts);
    auto* shop = find<ShopWindow>();
    ASSERT_TRUE(shop && shop->closeButton);
    game->TapOn(shop->closeButton, 0.6);
    EXPECT_FALSE(shopOpen());
    EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 1.f);
    EXPECT_TRUE(top->canvasGroup->blocksRaycasts);
}

// Free offers waiting in two tabs: the shop opens on the first of them in the tab list and both
// buttons carry a dot. The shipped shop has one free offer: a test overlay adds a gear-up one.
TEST_F(Shop, FreeOffersInTwoTabsOpenTheFirstAndDotBoth) {
    BootAtCampfire(3, CAMPFIRE_TEST_DATA_DIR "/FreeOffersInTwoTabsContent");
    auto& model = game->Model<ShopModel>();
    ASSERT_FALSE(model.GetFreeOffers(eShopCategory::GearUp).empty());
    ASSERT_FALSE(model.GetFreeOffers(eShopCategory::LootBoxes).empty());
    auto& shop = open();
    // The expected tab is read from the window's own list, so the test holds whichever of the two
    // comes first. The starting value is neither of them, so a list with no match would fail the
    // comparison.
    eShopCategory first = eShopCategory::Consumables;
    for (auto* tab : shop.tabs)
        if (tab->Category == eShopCategory::GearUp || tab->Category == eShopCategory::LootBoxes) {
            first = tab->Category;
            break;
        }
    EXPECT_EQ(shop.ActiveTab()->Category, first);
    for (auto category : {eShopCategory::GearUp, eShopCategory::LootBoxes})
        EXPECT_TRUE(shop.navigationBar->ButtonOf(category)->notificationDot->ActiveSelf()) << static_cast<int>(category);
    // The other two tabs have no free offer waiting, so a dot that simply lit on every button
    // would be caught here.
    for (auto category : {eShopCategory::SpecialOffers, eShopCategory::Consumables})
        EXPECT_FALSE(shop.navigationBar->ButtonOf(category)->notificationDot->ActiveSelf()) << static_cast<int>(category);

    // Taking the gear-up one leaves the dot on the loot boxes only, and the next opening starts there.
    auto* gear = dynamic_cast<GearUpShopTab*>(shop.TabOf(eShopCategory::GearUp));
    ASSERT_TRUE(gear && !gear->freeOfferSection->Items().empty());
    // The gear-up tab may already be the open one; the tap on its card needs it in front either
    // way.
    if (shop.ActiveTab()->Category != eShopCategory::GearUp)
        game->TapOn(shop.navigationBar->ButtonOf(eShopCategory::GearUp)->button, 0.3);
    const double picks = wallet().Count(eStorageItem::Pickaxe);
    game->TapOn(gear->freeOfferSection->Items().front()->button, 0.3);
    // The picks may arrive a little after the tap, so up to three seconds are allowed for the
    // count to rise by exactly 2.
    EXPECT_TRUE(runUntil([&] { return wallet().Count(eStorageItem::Pickaxe) == picks + 2; }, 3.0)) << "the free picks paid";
    EXPECT_FALSE(shop.navigationBar->ButtonOf(eShopCategory::GearUp)->notificationDot->ActiveSelf());
    EXPECT_TRUE(shop.navigationBar->ButtonOf(eShopCategory::LootBoxes)->notificationDot->ActiveSelf());
    close(shop);
    open();
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::LootBoxes);
}

// Gear cards and the gear popup show the piece's own icon from the expedition's table.
TEST_F(Shop, GearOffersShowThePiecesOwnIcon) {
    BootAtCampfire(3);
    auto& shop = open();
    auto* section = dynamic_cast<GearUpShopTab*>(shop.TabOf(eShopCategory::GearUp))->pickaxeOfferSection;
    ASSERT_TRUE(section && !section->Items().empty());
    const auto* icons = game->Model<ConfigsProviderService>().Get<PickaxeItemIconsConfig>();
    ASSERT_TRUE(icons);
    auto* card = section->Items().front();
    ePickaxeItems piece = ePickaxeItems::Undefined;
    // An offer can hold several rewards; the first one that is a gear piece decides the icon.
    for (const auto& reward : card->Offer()->GetRewards())
        if (reward.RewardType == eOfferRewardType::PickaxeItem) {
            piece = reward.Pickaxe.ItemId;
            break;
        }
    const std::string icon = icons->ItemIcons.GetSprite(piece);
    ASSERT_FALSE(icon.empty());
    // Keeps the test meaningful: if both pictures were the same, a card that ignored the table
    // would pass the next check.
    ASSERT_NE(icon, card->Offer()->Icon());
    EXPECT_EQ(card->itemIcon->sprite, icon);
    // The card's icon could be read while its tab was in the background, but its info button has
    // to be on screen to take a tap.
    game->TapOn(shop.navigationBar->ButtonOf(eShopCategory::GearUp)->button, 0.3);
    game->TapOn(card->infoButton, 0.6);
    auto* popup = find<PickaxeSpecialOfferPopup>();
    ASSERT_TRUE(popup && windows().IsWindowOpened<PickaxeSpecialOfferPopup>());
    EXPECT_EQ(popup->itemIcon->sprite, icon);

    // A piece the table lacks falls back to the offer's picture, and says so.
    testsupport::ExpectLog("no gear icon for the piece");
    // A null table takes the same fallback as a missing piece, and the third argument comes back
    // unchanged. The log line is announced beforehand because it is written during this call.
    EXPECT_EQ(ShopPickaxeItemIcon::Get(nullptr, piece, "Icons/Shop/gear_up"), "Icons/Shop/gear_up");
}

TEST(ShopItems, CountsHoursAndGearNamesReadAsPinned) {
    struct Count {
        float amount;
        const char* shown;
    };
    // Counts round halves up: 2.5 reads x3 and 3.5 reads x4, while 2.4 falls to x2.
    for (const auto& c : {Count{2.5f, "x3"}, Count{3.5f, "x4"}, Count{2.4f, "x2"}, Count{0.f, "x0"}, Count{250.f, "x250"}})
        EXPECT_EQ(ShopItemConsumable::FormatCount(c.amount), c.shown) << c.amount;
    // Hours round halves to the even number, unlike the counts above: 2.5 reads +2, 3.5 reads +4
    // and 0.5 reads +0, while 2.6 goes to 3 as usual. One shared rounding helper would break one
    // of the two lists.
    for (const auto& c : {Count{2.5f, "+2 HOURS"}, Count{3.5f, "+4 HOURS"}, Count{4.f, "+4 HOURS"}, Count{2.6f, "+3 HOURS"},
                          Count{0.5f, "+0 HOURS"}})
        EXPECT_EQ(ShopItemOfflineOffer::FormatHours(c.amount), c.shown) << c.amount;
    EXPECT_EQ(ShopPickaxeOfferItem::ItemName(static_cast<int>(ePickaxeItems::px_com_cap_3)), "VIKING HELMET");
}

// A Direct offer costs nothing: its card reads "GET" and takes the tap; a paid one shows its price.
TEST_F(Shop, ADirectOfferReadsGetAndAPaidOneItsPrice) {
    auto& shop = open();
    auto* coins = consumables(shop)->SectionOf(eShopOfferType::Consumable);
    ASSERT_TRUE(coins && !coins->Items().empty());
    ShopItemConsumable* card = coins->Items().front();
    // Remembered so the card can be given back its own offer at the end.
    ShopOffer* shipped = card->Offer();
    ShopOfferJson direct;
    direct.Purchase.Type = eOfferPurchaseType::Direct;
    ShopOffer offer(direct, ShopOfferData{});
    // An existing card is filled again with an offer made here, so both looks are tested on one
    // card, and nothing from the first may linger in the second.
    card->SetData(offer, shop.Context);
    EXPECT_EQ(card->price.priceLabelText->text, "GET");
    EXPECT_TRUE(card->price.priceLabelGroup->ActiveSelf());
    EXPECT_FALSE(card->price.priceGroup->ActiveSelf());
    EXPECT_TRUE(card->button->IsInteractable());

    ShopOfferJson paid;
    paid.Purchase = {eOfferPurchaseType::GameCurrency, eStorageItem::Hard, 1500.0};
    ShopOffer gems(paid, ShopOfferData{});
    // With the purse empty the paid offer can't be afforded, so the button must go dead again
    // after the Direct offer had made it live.
    wallet().Take(eStorageItem::Hard, wallet().Count(eStorageItem::Hard));
    card->SetData(gems, shop.Context);
    // The expected text comes from the same formatter, so this checks which amount and settings
    // the card uses, not how the formatter writes numbers.
    EXPECT_EQ(card->price.priceText->text, TextFormatterExtensions::exToIdleFormat(1500.0, 1, 1));
    EXPECT_TRUE(card->price.priceGroup->ActiveSelf());
    EXPECT_FALSE(card->price.priceLabelGroup->ActiveSelf());
    EXPECT_FALSE(card->button->IsInteractable());
    // The two offers above are locals of this test, so the card is handed the shop's own offer
    // before they are destroyed.
    card->SetData(*shipped, shop.Context);
    close(shop);
}

// Each coin card reads what its tap pays: the pouch its fixed "x250", the chest the amount that
// follows the survivors' dearest upgrades, written bare; both bought with the gems they ask.
TEST_F(Shop, EachCoinCardReadsWhatItsTapPays) {
    TestGame::Options options;
    options.tutorialsDone = true;
    Boot(std::move(options));
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->StartTab = eShopCategory::Consumables;
    auto& shop = open(request);
    auto* coins = consumables(shop)->SectionOf(eShopOfferType::Consumable);
    ASSERT_NE(coins, nullptr);
    struct Case {
        const char* id;
        bool byFormula;
    };
    for (const Case c : {Case{"COINS_T11", false}, Case{"COINS_FORMULA_1", true}}) {
        SCOPED_TRACE(c.id);
        ShopItemConsumable* card = nullptr;
        for (auto* item : coins->Items())
            if (item->Offer()->Id() == c.id) card = item;
        ASSERT_NE(card, nullptr);
        // Worked out once, before the purchase, so the card's text and the coins paid are both
        // held to the same number.
        const double pays = c.byFormula ? game->Model<ShopModel>().GetSoftRewardByFormula(*card->Offer()) : 250.0;
        ASSERT_GT(pays, 0.0);
        EXPECT_EQ(card->valueText->text, c.byFormula ? TextFormatterExtensions::exToIdleFormat(pays, 1, 1) : std::string("x250"));
        const auto& price = card->Offer()->PurchaseData();
        // The purse is emptied and then given exactly the price, so a correct purchase leaves
        // precisely 0, whatever the previous case left behind.
        wallet().Take(eStorageItem::Hard, wallet().Count(eStorageItem::Hard));
        wallet().Add(eStorageItem::Hard, price.Amount);
        const double before = wallet().Count(eStorageItem::Soft);
        game->TapOn(card->button, 0.6);
        EXPECT_DOUBLE_EQ(wallet().Count(eStorageItem::Soft) - before, pays);
        EXPECT_EQ(wallet().Count(eStorageItem::Hard), 0.0) << "its price taken";
    }
    close(shop);
}

}  // namespace
}  // namespace campfire
