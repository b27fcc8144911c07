#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enums/eOfferPurchaseType.h"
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
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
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
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/widgets/ScrollRectMover.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/hud/MoneyHUD.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

struct Shop : ::testing::Test {
    std::unique_ptr<TestGame> game;

    void SetUp() override { Boot(); }
    void Boot(TestGame::Options options = {}) {
        // On the island with the loading screen gone: the HUD takes taps.
        game = TestGame::BootOnTheIsland(std::move(options));
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    template <class W>
    W* find(bool inactive = false) {
        return game->Game().Runtime().Scenes().FindObjectOfType<W>(inactive);
    }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
    WindowsService& windows() { return game->Model<WindowsService>(); }
    bool shopOpen() { return windows().IsWindowOpened<ShopWindow>(); }
    ShopWindow& open(std::shared_ptr<ShopWindowWindowRequest> request = std::make_shared<ShopWindowWindowRequest>()) {
        EXPECT_TRUE(game->OpenWindow(request, 0.6));
        auto* shop = find<ShopWindow>();
        if (!shop) throw std::runtime_error("no shop window");
        return *shop;
    }
    void close(ShopWindow& shop) {
        windows().CloseWindow(shop);
        game->Advance(0.6);
    }
    void campfireTo(int level) {
        auto& facilities = game->Model<MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < level) facilities.UpgradeFacility(eFacilityType::CampFire);
        game->Advance(0.2);
    }
    MoneyHUD* counter(eStorageItem currency, const std::string& under = "") {
        for (auto* hud : game->Game().Runtime().Scenes().FindObjectsOfType<MoneyHUD>(true))
            if (hud->_currrencyType == currency && hud->_button && hud->Object().ActiveInHierarchy() &&
                hud->Object().Path().find("TopBar/" + under) != std::string::npos)
                return hud;
        return nullptr;
    }
    NavigationBarButton* barTab(eNavigationBarItemType type) {
        auto* bar = find<NavigationBar>();
        if (!bar) return nullptr;
        for (auto* b : bar->buttons)
            if (b && b->type == type) return b;
        return nullptr;
    }
    std::vector<eShopCategory> visibleButtons(ShopWindow& shop) {
        std::vector<eShopCategory> shown;
        for (auto* b : shop.navigationBar->buttons)
            if (b->Object().ActiveSelf()) shown.push_back(b->buttonType);
        return shown;
    }
    static ConsumablesShopTab* consumables(ShopWindow& shop) {
        return dynamic_cast<ConsumablesShopTab*>(shop.TabOf(eShopCategory::Consumables));
    }
};

// Every way into the shop, tapped as a player does: the tab it opens on and the section it asks for.
TEST_F(Shop, EachOpenerOpensTheShopOnItsTabAndSection) {
    struct Opener {
        const char* name;
        std::function<void(Shop&)> tap;
        eShopCategory tab;
        bool focus;
        eShopOfferType section;
    };
    auto tapCounter = [](eStorageItem currency, const char* under) {
        return [currency, under](Shop& t) {
            auto* hud = t.counter(currency, under);
            ASSERT_TRUE(hud) << "a tappable counter";
            t.game->TapOn(hud->_button, 0.6);
        };
    };
    auto openWallet = [](Shop& t) {
        for (auto* b : t.game->Game().Runtime().Scenes().FindObjectsOfType<UIButtonComponent>())
            if (b->Object().Path().ends_with("Shared/Wallet")) t.game->TapOn(b, 0.6);
    };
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
        Boot();
        o.tap(*this);
        ASSERT_TRUE(shopOpen());
        auto* shop = find<ShopWindow>();
        ASSERT_TRUE(shop && shop->ActiveTab());
        EXPECT_EQ(shop->ActiveTab()->Category, o.tab);
        EXPECT_EQ(shop->WindowArgs->NeedFocusOnOffer, o.focus);
        if (!o.focus || o.tab != eShopCategory::Consumables) continue;
        EXPECT_EQ(shop->WindowArgs->FocusOffer, o.section);
        auto* tab = consumables(*shop);
        auto* section = tab->SectionOf(o.section);
        ASSERT_TRUE(section);
        game->Layout();
        const glm::vec2 focused = tab->scrollMover->CalculateFocusedScrollPosition(*section->Object().GetComponent<engine::RectTransform>());
        EXPECT_NEAR(tab->scrollRect->NormalizedPosition().y, focused.y, 0.02f) << "the section in view";
    }
}

TEST_F(Shop, ANewGameOpensOnConsumablesWithTwoTabsAndTheCampfireAddsTheOthers) {
    auto& shop = open();
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::Consumables);
    EXPECT_EQ(visibleButtons(shop), (std::vector<eShopCategory>{eShopCategory::SpecialOffers, eShopCategory::Consumables}));
    close(shop);

    campfireTo(3);
    open();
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
    const std::size_t children = tab->SectionOf(eShopOfferType::Gems)->content->ChildCount();
    close(shop);
    open();
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(tab->consumablesSections[i]->Items().size(), counts[i]);
    EXPECT_EQ(tab->SectionOf(eShopOfferType::Gems)->content->ChildCount(), children);
    // A request while it is open opens it again with the new request.
    auto again = std::make_shared<ShopWindowWindowRequest>();
    again->NeedFocusOnOffer = true;
    again->StartTab = eShopCategory::Consumables;
    again->FocusOffer = eShopOfferType::SpeedUpTokens;
    EXPECT_TRUE(windows().RequestWindow(again));
    game->Advance(0.2);
    EXPECT_EQ(shop.ActiveTab()->Category, eShopCategory::Consumables);
    EXPECT_EQ(shop.WindowArgs.get(), again.get());
}

TEST_F(Shop, AFocusOnNoSectionNeitherScrollsNorResets) {
    auto& shop = open();
    auto* tab = consumables(shop);
    game->Layout();
    tab->scrollRect->SetNormalizedPosition({0.f, 0.35f});
    const float before = tab->scrollRect->NormalizedPosition().y;
    close(shop);
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->NeedFocusOnOffer = true;
    request->StartTab = eShopCategory::Consumables;
    request->FocusOffer = eShopOfferType::Daily;  // no consumables section sells it
    open(request);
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
    wallet().Take(eStorageItem::Hard, wallet().Count(eStorageItem::Hard));
    auto& shop = open();
    auto* coins = consumables(shop)->SectionOf(eShopOfferType::Consumable);
    ASSERT_TRUE(coins && !coins->Items().empty());
    ShopItemConsumable* pack = coins->Items().front();
    ASSERT_EQ(pack->Offer()->PurchaseData().CurrencyType, eStorageItem::Hard);
    EXPECT_FALSE(pack->button->IsInteractable());
    std::vector<ShopOffer*> bought;
    auto listener = game->Model<PurchaseShopOfferSignal>().AddListener([&](const PurchaseShopOfferData& d) { bought.push_back(d.Offer); });
    game->TapOn(pack->button, 0.3);
    EXPECT_TRUE(bought.empty()) << "an unaffordable pack takes no tap";

    wallet().Add(eStorageItem::Hard, pack->Offer()->PurchaseData().Amount);
    EXPECT_TRUE(pack->button->IsInteractable()) << "gems arriving while the shop is open";
    game->TapOn(pack->button, 0.3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], pack->Offer());

    // The first purchase of a type hides that type's badges.
    auto* tokens = consumables(shop)->SectionOf(eShopOfferType::SpeedUpTokens);
    ASSERT_TRUE(tokens && !tokens->Items().empty());
    ASSERT_TRUE(tokens->Items().front()->firstPurchase->ActiveSelf()) << "tokens carry a first-purchase bonus";
    EXPECT_EQ(tokens->Items().front()->firstPurchaseText->text, "+5");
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
    if (price.Type == eOfferPurchaseType::GameCurrency) wallet().Add(price.CurrencyType, price.Amount);
    const double before = wallet().Count(eStorageItem::SpeedUpToken);
    const auto& reward = pack->Offer()->GetFirstReward();
    game->TapOn(pack->button, 0.6);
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
    ASSERT_EQ(offer->State(), eFreeOfferState::Available);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_TRUE(item->button->IsInteractable());

    offer->SetToReloadState();
    while (offer->RewardedLeft() > 0) offer->WatchRV();
    game->Advance(0.3);
    EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_TRUE(item->timerContainer->ActiveSelf());
    EXPECT_FALSE(item->button->IsInteractable());
    EXPECT_FALSE(item->rvButton->Object().ActiveSelf()) << "no rewarded view left";
    EXPECT_NE(item->timeText->text.find("h"), std::string::npos) << item->timeText->text;

    offer->SkipTimer();
    game->Advance(0.3);
    EXPECT_EQ(offer->State(), eFreeOfferState::Available);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_FALSE(item->timerContainer->ActiveSelf());
    EXPECT_TRUE(item->button->IsInteractable());
}

TEST(ShopItems, CountsHoursAndGearNamesReadAsPinned) {
    struct Count {
        float amount;
        const char* shown;
    };
    for (const auto& c : {Count{2.5f, "x3"}, Count{3.5f, "x4"}, Count{2.4f, "x2"}, Count{0.f, "x0"}, Count{250.f, "x250"}})
        EXPECT_EQ(ShopItemConsumable::FormatCount(c.amount), c.shown) << c.amount;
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
    ShopOffer* shipped = card->Offer();
    ShopOfferJson direct;
    direct.Purchase.Type = eOfferPurchaseType::Direct;
    ShopOffer offer(direct, ShopOfferData{});
    card->SetData(offer, shop.Context);
    EXPECT_EQ(card->price.priceLabelText->text, "GET");
    EXPECT_TRUE(card->price.priceLabelGroup->ActiveSelf());
    EXPECT_FALSE(card->price.priceGroup->ActiveSelf());
    EXPECT_TRUE(card->button->IsInteractable());

    ShopOfferJson paid;
    paid.Purchase = {eOfferPurchaseType::GameCurrency, eStorageItem::Hard, 1500.0};
    ShopOffer gems(paid, ShopOfferData{});
    wallet().Take(eStorageItem::Hard, wallet().Count(eStorageItem::Hard));
    card->SetData(gems, shop.Context);
    EXPECT_EQ(card->price.priceText->text, TextFormatterExtensions::exToIdleFormat(1500.0, 1, 1));
    EXPECT_TRUE(card->price.priceGroup->ActiveSelf());
    EXPECT_FALSE(card->price.priceLabelGroup->ActiveSelf());
    EXPECT_FALSE(card->button->IsInteractable());
    card->SetData(*shipped, shop.Context);
    close(shop);
}

}  // namespace
}  // namespace campfire
