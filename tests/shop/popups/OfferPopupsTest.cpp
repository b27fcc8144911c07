/*
 * Opens the shop's offer popups in a booted game and compares what they show and do with the offer
 * behind them. Open() puts a ShopOffer into a request, sends it through the game's windows and
 * hands back the popup instance, whose labels and buttons the tests then read or tap. Purchases
 * are judged by the change in StorageModel and by whether the window is still open. The pack and
 * gear popups differ: one finds its offer by a fixed id, the other is first asked for through the
 * pickaxe port and has to wait behind an open window. Tests that open several popups in a row
 * close each one and advance the game before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/enums/EnumExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/IPickaxeGearUpOffer.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "pickaxe/popups/PickaxePackOfferPopupRequest.h"
#include "shop/offers/PickaxeSpecialOfferPopupRequest.h"
#include "shop/popups/AdTicketsOfferPopup.h"
#include "shop/popups/AdTicketsOfferPopupRequest.h"
#include "shop/popups/LootBoxOfferPopup.h"
#include "shop/popups/LootBoxOfferPopupRequest.h"
#include "shop/popups/OfflineOfferPopup.h"
#include "shop/popups/OfflineOfferPopupRequest.h"
#include "shop/popups/PickaxePackOfferPopup.h"
#include "shop/popups/PickaxeSpecialOfferPopup.h"
#include "shop/popups/SpeedUpTokensOfferPopup.h"
#include "shop/popups/SpeedUpTokensOfferPopupRequest.h"
#include "shop/ui/ShopOfferReward.h"
#include "tests/shop/purchases/ShopGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/settings/SettingsPopupRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using shop_testing::ShopGame;
using testing::TestGame;

// TPopup must be the class behind the given window name, otherwise the cast yields null. A failed
// opening is only noted, since ASSERT cannot be used in a function that returns a value; callers
// therefore assert the pointer before using it.
template <class TPopup, class TRequest>
TPopup* Open(TestGame& game, ShopOffer* offer, const char* name) {
    auto request = std::make_shared<TRequest>();
    request->Offer = offer;
    EXPECT_TRUE(game.OpenWindow(request));
    return dynamic_cast<TPopup*>(game.Model<WindowsService>().FindInstance(name));
}

// Looks in the list of opened windows rather than for an instance, because an instance can outlive
// its closing, as the gear offer test relies on.
bool IsOpen(TestGame& game, const char* name) {
    const auto open = game.Model<WindowsService>().GetOpenedWindowsNameList();
    return std::find(open.begin(), open.end(), name) != open.end();
}

std::string Text(const engine::Label* label) { return label ? label->text : "<no label>"; }

// Chances are shares of the box's total, one decimal; a rarity the box lacks reads 0 %.
TEST(OfferPopups, LootBoxChancesAreSharesOfTheTotal) {
    ShopGame shop;
    auto game = shop.Boot();
    struct Case {
        const char* offer;
        std::vector<std::string> lines;  // common, rare, epic
    };
    for (const Case& c : {Case{"LOOTBOX_BAGPACK", {"60%", "30%", "10%"}}, Case{"LOOTBOX_SUITCASE", {"70%", "30%", "0%"}}}) {
        SCOPED_TRACE(c.offer);
        auto* popup = Open<LootBoxOfferPopup, LootBoxOfferPopupRequest>(*game, &ShopGame::Offer(*game, c.offer), "LootBoxOfferPopup");
        ASSERT_NE(popup, nullptr);
        // Must hold before the loop, which reads index 0 to 2 in the order common, rare, epic.
        ASSERT_EQ(popup->rarities.size(), 3u);
        // The shares of a box add up to 100: 60, 30 and 10, or 70 and 30 with nothing left for the
        // epic line.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Text(popup->rarities[i]->_chance), c.lines[i]) << i;
        EXPECT_TRUE(popup->buttonRoot->ActiveSelf());
        // Closed and given time to go, so the next case starts with no popup open.
        popup->Close();
        game->Advance(0.5);
    }
}

// The free chest's popup only informs: no buy button.
TEST(OfferPopups, TheFreeChestPopupHasNoBuyButton) {
    ShopGame shop;
    auto game = shop.Boot();
    auto* popup = Open<LootBoxOfferPopup, LootBoxOfferPopupRequest>(*game, &ShopGame::Offer(*game, "FREE_CHEST"), "LootBoxOfferPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->buttonRoot->ActiveSelf());
}

// A gem-priced box: dead without the gems, awake the moment they arrive; a tap buys it and
// the popup closes.
TEST(OfferPopups, AGemPricedBoxWakesWhenGemsArriveAndATapBuysIt) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& storage = game->Model<StorageModel>();
    // Takes the whole balance, so that what is added later is all there is to spend.
    storage.Take(eStorageItem::Hard, storage.Count(eStorageItem::Hard));
    ShopOffer& box = ShopGame::Offer(*game, "LOOTBOX_BAGPACK");
    auto* popup = Open<LootBoxOfferPopup, LootBoxOfferPopupRequest>(*game, &box, "LootBoxOfferPopup");
    ASSERT_NE(popup, nullptr);
    UIButtonComponent* buy = popup->price.button;
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->IsInteractable());
    EXPECT_EQ(Text(popup->price.currencyPriceText), "60");
    // This tap must do nothing. The popup staying open is the sign, since a purchase would close
    // it.
    game->TapOn(buy, 0.5);
    EXPECT_TRUE(IsOpen(*game, "LootBoxOfferPopup")) << "a dead button takes no tap";
    // Exactly the price, with no frame run before the next check: the button has to react to the
    // change of the balance itself.
    storage.Add(eStorageItem::Hard, box.PurchaseData().Amount);
    EXPECT_TRUE(buy->IsInteractable());
    game->TapOn(buy, 0.5);
    // The balance goes from 0 to the price and back to 0, so the price was taken once and in full.
    EXPECT_DOUBLE_EQ(storage.Count(eStorageItem::Hard), 0.0);
    EXPECT_FALSE(IsOpen(*game, "LootBoxOfferPopup"));
}

// A Direct pack is granted and its popup closes in the frame of the tap, under "GET".
TEST(OfferPopups, ADirectPackIsGrantedAndClosesInTheFrameOfTheTap) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& windows = game->Model<WindowsService>();
    auto& storage = game->Model<StorageModel>();
    // The frame counter is read inside the callbacks below; after the tap it would be too late to
    // tell in which frame something happened.
    const auto frame = [&] { return game->Game().Runtime().Time().FrameCount(); };
    struct Case {
        const char* offer;
        eStorageItem item;
        double amount;
        bool tokens;
    };
    for (const Case& c : {Case{"TEST_TICKETS_DIRECT", eStorageItem::AdTicket, 3.0, false},
                          Case{"TEST_TOKENS_DIRECT", eStorageItem::SpeedUpToken, 5.0, true}}) {
        SCOPED_TRACE(c.offer);
        ShopOffer* offer = &ShopGame::Offer(*game, c.offer);
        // The two popups are different classes, so the parts the checks need are copied into
        // common pointers and the rest of the loop is written once.
        AWindowBase* popup = nullptr;
        UIButtonComponent* buy = nullptr;
        ShopOfferReward* reward = nullptr;
        engine::Label* price = nullptr;
        if (c.tokens) {
            auto* p = Open<SpeedUpTokensOfferPopup, SpeedUpTokensOfferPopupRequest>(*game, offer, "SpeedUpTokensOfferPopup");
            ASSERT_NE(p, nullptr);
            popup = p, buy = p->price.button, reward = p->rewardItem, price = p->price.priceText;
        } else {
            auto* p = Open<AdTicketsOfferPopup, AdTicketsOfferPopupRequest>(*game, offer, "AdTicketsOfferPopup");
            ASSERT_NE(p, nullptr);
            popup = p, buy = p->price.button, reward = p->rewardItem, price = p->price.priceText;
        }
        ASSERT_NE(buy, nullptr);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(Text(price), "GET");
        // The expected text comes from the same formatter the reward uses, so this checks the
        // amount and not the format.
        EXPECT_EQ(Text(reward->rewardAmountText), ShopOfferReward::FormatAmount(c.amount));
        // -1 stands for "not seen yet".
        long long granted = -1, closing = -1;
        auto paid = storage.OnCurrencyUpdated.Subscribe([&](eStorageItem item) {
            // Keeps the first grant only; a later update of the same currency must not move the
            // frame number.
            if (item == c.item && granted < 0) granted = static_cast<long long>(frame());
        });
        auto closed = windows.OnWindowStartClosing.Subscribe([&](AWindowBase& w) {
            // Compared by address, so another window closing does not count.
            if (&w == popup) closing = static_cast<long long>(frame());
        });
        // Measured as a difference, because the wallet may already hold some of the currency.
        const double before = storage.Count(c.item);
        game->TapOn(buy, 0.5);
        EXPECT_DOUBLE_EQ(storage.Count(c.item) - before, c.amount);
        // Without this the next check would also pass if neither callback had fired, as both
        // numbers would still be -1.
        EXPECT_GE(granted, 0);
        EXPECT_EQ(closing, granted) << "closed in the frame of the grant";
        EXPECT_FALSE(windows.IsAnyWindowOpened());
    }
}

// The idle-time offer's hours, whole, halves to even: 4 and 2.5 hours read 4 and 2.
TEST(OfferPopups, IdleTimeOffersReadWholeHours) {
    ShopGame shop;
    auto game = shop.Boot();
    struct Case {
        const char* offer;
        const char* text;
    };
    // 2.5 lies between 2 and 3 and goes to the even 2; rounding halves up would read 3.
    for (const Case& c : {Case{"OFFLINE_EARNINGS_1", "Add 4 hours of max idle time!"}, Case{"TEST_OFFLINE_HALF", "Add 2 hours of max idle time!"}}) {
        SCOPED_TRACE(c.offer);
        auto* popup = Open<OfflineOfferPopup, OfflineOfferPopupRequest>(*game, &ShopGame::Offer(*game, c.offer), "OfflineOfferPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->descriptionText), c.text);
        popup->Close();
        game->Advance(0.5);
    }
    // 3.5 goes up to the even 4, so halves are not simply cut off, and 2.6 goes to 3 as the
    // nearest whole number.
    EXPECT_EQ(OfflineOfferPopup::FormatDescription(3.5f), "Add 4 hours of max idle time!");
    EXPECT_EQ(OfflineOfferPopup::FormatDescription(2.6f), "Add 3 hours of max idle time!");
}

// The pick pack popup always shows the same pack; without it nothing can be bought.
TEST(OfferPopups, ThePickPackPopupShowsItsPackOrNothingToBuy) {
    {
        // The first game lives in its own block, so it is gone before the second one boots with a
        // different catalogue.
        ShopGame shop;
        auto game = shop.Boot();
        ASSERT_TRUE(game->OpenWindow(std::make_shared<PickaxePackOfferPopupRequest>()));
        auto* popup = dynamic_cast<PickaxePackOfferPopup*>(game->Model<WindowsService>().FindInstance("PickaxePackOfferPopup"));
        ASSERT_NE(popup, nullptr);
        const ShopOffer& pack = ShopGame::Offer(*game, PickaxePackOfferPopup::kOfferId);
        // The popup was opened without naming an offer, so a matching amount shows it looked the
        // pack up by its own id.
        EXPECT_EQ(Text(popup->rewardItem->rewardAmountText), ShopOfferReward::FormatAmount(pack.GetFirstReward().Amount));
        EXPECT_TRUE(popup->price.currencyPriceGroup->ActiveSelf()) << "the shipped pack costs coins";
    }
    // Announced before the second game boots, ahead of the opening that is to log it.
    testsupport::ExpectLog("no offer PICKAXE_PACK_2 for the pick pack popup");
    ShopGame shop;
    // Has to be set before Boot, since the offers are in place once the game is running.
    shop.withoutOffers = {"PICKAXE_PACK_2"};
    auto game = shop.Boot();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<PickaxePackOfferPopupRequest>()));
    auto* popup = dynamic_cast<PickaxePackOfferPopup*>(game->Model<WindowsService>().FindInstance("PickaxePackOfferPopup"));
    ASSERT_NE(popup, nullptr);
    // The window still opens without its pack, but with the reward hidden and the button dead.
    EXPECT_FALSE(popup->rewardItem->Object().ActiveSelf());
    EXPECT_FALSE(popup->price.button->IsInteractable());
    // Noted before the tap, so the last check can show that no coins were taken.
    const double coins = game->Model<StorageModel>().Count(eStorageItem::Soft);
    game->TapOn(popup->price.button, 0.5);
    EXPECT_TRUE(IsOpen(*game, "PickaxePackOfferPopup"));
    EXPECT_DOUBLE_EQ(game->Model<StorageModel>().Count(eStorageItem::Soft), coins);
}

// The gear offer the lost boss fight brings: asked for by the shop's port, queued behind an
// open popup; the piece in capitals, its stats as gains, the picks that come with it. Closed
// during a run it sends the hero back to idle; closed while idle it sends nothing.
TEST(OfferPopups, TheGearOfferWaitsItsTurnShowsGainsAndSendsTheHeroHome) {
    ShopGame shop;
    shop.saves = {{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":3}],"fresh":false})"}};
    auto game = shop.Boot();
    auto& windows = game->Model<WindowsService>();
    auto& pickaxe = game->Model<PickaxeModel>();
    int idles = 0;
    // Counts how often the hero is sent back to idle; the two closings below must bring it to 0
    // and then to 1.
    auto listen = game->Model<PickaxeStartIdleSignal>().AddListener([&] { ++idles; });

    // Any open popup would do here; it is only there to make the gear offer wait.
    ASSERT_TRUE(game->OpenWindow(std::make_shared<SettingsPopupRequest>()));
    // True means the request was accepted, not that the popup is on screen: it is still missing
    // half a second later.
    ASSERT_TRUE(game->Model<IPickaxeGearUpOffer>().TryOpenGearUpOffer());
    game->Advance(0.5);
    EXPECT_FALSE(IsOpen(*game, "PickaxeSpecialOfferPopup")) << "queued behind the open popup";
    // Clears the settings popup out of the way and keeps the waiting offer, which opens in the
    // time that follows.
    windows.CloseAllWindows(true);
    game->Advance(0.5);
    ASSERT_TRUE(IsOpen(*game, "PickaxeSpecialOfferPopup"));
    auto* popup = dynamic_cast<PickaxeSpecialOfferPopup*>(windows.FindInstance("PickaxeSpecialOfferPopup"));
    ASSERT_NE(popup, nullptr);
    // Kept for the second opening further down, which has to name its offer itself.
    ShopOffer* offer = popup->Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id(), "GEAR_UP_OFFER_1");
    const std::string name(EnumExtensions::exGetName(ePickaxeItems::px_rare_melee_1));
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    EXPECT_EQ(Text(popup->titleText), upper);
    EXPECT_EQ(Text(popup->itemLevelText), "LVL 1");
    ASSERT_EQ(popup->stats.size(), 3u);
    // Index 1 is the damage line. The value is formatted with the line's own percent flag, so only
    // the 18 is being tested.
    EXPECT_EQ(Text(popup->stats[1]->_value), PickaxeStatLine::FormatValue(eUnitStats::Damage, 18.f, popup->stats[1]->_isPercent));
    for (auto* line : popup->stats) EXPECT_TRUE(line->_upArrow->ActiveSelf()) << "every line in its up look";
    const auto children = popup->bonusRewardsRoot->Children();
    // Asserted before children[0] is read; an empty root would otherwise be indexed out of range.
    ASSERT_EQ(children.size(), 1u) << "the picks of the offer";
    EXPECT_EQ(Text(children[0]->GetComponent<ShopOfferReward>()->rewardAmountText), ShopOfferReward::FormatAmount(5.0));

    // First closing, with no run going on: the signal must not be sent.
    popup->Close();
    game->Advance(0.5);
    EXPECT_EQ(idles, 0) << "the hero was idle";

    // Puts the hero into a loot run, the only difference between this closing and the one before.
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    auto request = std::make_shared<PickaxeSpecialOfferPopupRequest>();
    request->Offer = offer;
    ASSERT_TRUE(game->OpenWindow(request));
    // The popup pointer from the first opening is used again, so this is the same instance. Its
    // root still holds one reward and not two, so the old one was removed before the new one was
    // built.
    EXPECT_EQ(popup->bonusRewardsRoot->Children().size(), 1u) << "built again, not added to";
    popup->Close();
    game->Advance(0.5);
    // Exactly one signal over both closings, and the mode below shows that it took effect.
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
}

}  // namespace
}  // namespace campfire
