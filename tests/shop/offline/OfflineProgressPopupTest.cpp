/*
 * Checks the offline progress popup from the outside: its texts, its bar, the offer card inside it
 * and the occasions when it must stay away. Clock, saves, config and probe page are set on the
 * ShopGame before Boot, so start-up already sees them. The popup then either comes up by itself
 * after a stored absence or is asked for with an OfflineProgressPopupRequest, and Popup() fetches
 * it in both cases. Taps, focus changes and clock moves go through the same booted game, whose
 * models are then compared with what the popup shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/offline/OfflineProgressPopup.h"
#include "shop/ui/ShopItemOfflineOffer.h"
#include "shop/offline/OfflineProgressPopupRequest.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/rewarded/RewardedModel.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/shop/purchases/ShopGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using shop_testing::ShopGame;
using testing::TestGame;

// 2024-03-05 12:00 UTC; the stored exit time below is 90 minutes earlier.
const auto kNow = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(12);
// With has_bonus false the maximum shown is the plain MaxOfflineTime: 480 minutes read 8H, without
// the 240 of BonusOfflineTime on top.
const char* kLeftAt1030 = R"({"lt_ext_dt":"2024-03-05T10:30:00.0000000Z","has_bonus":false,"fresh":false})";

// A catalogue of one record in which only the maximum varies, given in minutes.
std::string Config(int maxMinutes) {
    return R"([{"MaxOfflineTime":)" + std::to_string(maxMinutes) + R"(,"BonusOfflineTime":240,"MinOfflineTime":5,"Resources":[]}])";
}

// Null means the popup is not open. The open check comes first, so the result does not depend on
// what FindInstance returns for a closed window.
OfflineProgressPopup* Popup(TestGame& game) {
    auto& windows = game.Model<WindowsService>();
    if (!windows.IsWindowOpened<OfflineProgressPopup>()) return nullptr;
    return dynamic_cast<OfflineProgressPopup*>(windows.FindInstance("OfflineProgressPopup"));
}

// A missing label turns into a text no expectation matches, so the test fails with a readable
// message instead of dereferencing null.
std::string Text(const engine::Label* label) { return label ? label->text : "<no label>"; }

TEST(OfflineProgressPopupTexts, HoursAndMinutes) {
    struct Case {
        int hours, minutes;
        const char* text;
    };
    // A part that is zero is dropped, so 2 and 0 read "2H", but when both are zero the minutes
    // stay, or the text would be empty.
    for (const Case& c : {Case{2, 15, "2H 15Min"}, Case{2, 0, "2H"}, Case{0, 45, "45Min"}, Case{0, 0, "0Min"}})
        EXPECT_EQ(OfflineProgressPopup::GetFormatTime(c.hours, c.minutes, ""), c.text);
    struct Span {
        // A double, so that NAN can be passed in as well; it must read like zero.
        double minutes;
        const char* text;
    };
    // Whole days count as hours: a day's maximum reads 24H, not 0Min.
    for (const Span& s : {Span{480, "MAX IDLE TIME: 8H"}, Span{1440, "MAX IDLE TIME: 24H"}, Span{90, "MAX IDLE TIME: 1H 30Min"},
                          Span{0, "MAX IDLE TIME: 0Min"}, Span{NAN, "MAX IDLE TIME: 0Min"}})
        EXPECT_EQ(OfflineProgressPopup::FormatMinutes(s.minutes, OfflineProgressPopup::kMaxOfflineTimePrefix), s.text);
}

// Back after 90 minutes with 8 hours paid at most: the popup at the end of start-up, the
// tutorial a kill interrupted held back until the player collects.
TEST(OfflineProgressPopupShown, AtStartUpItShowsTheTimeAwayAndHoldsTheTutorialBack) {
    auto table = std::make_shared<testing::TutorialScriptTable>();
    // The test and the scripted step share this gate. It is opened only at the very end, so the
    // tutorial cannot finish before the checks on it are made.
    auto gate = std::make_shared<testing::GateStep::Gate>();
    // The steps are built inside the lambda because a vector of unique_ptr cannot be copied; the
    // gate is captured by value, which keeps it alive with the script.
    table->Script(eTutorials::T11_ShopIntroduction, [gate] {
        std::vector<std::unique_ptr<ATutorialStep>> steps;
        steps.push_back(std::make_unique<testing::GateStep>(gate));
        return steps;
    });
    ShopGame shop;
    shop.content["Json/OfflineProgress.json"] = Config(480);
    shop.saves = {{"OfflineProgressModelSave", kLeftAt1030}};
    shop.wallClock = kNow;
    shop.activeTutorial = 11;
    auto game = shop.Boot({11}, table);
    OfflineProgressPopup* popup = Popup(*game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->maxOfflineTimeText), "MAX IDLE TIME: 8H");
    EXPECT_EQ(Text(popup->timeAwayText), "1H 30Min");
    // 90 minutes away out of 480 is 0.1875 of the bar.
    EXPECT_FLOAT_EQ(popup->progressBar->Progress(), 0.1875f);
    ASSERT_NE(popup->shopOffer, nullptr);
    EXPECT_EQ(popup->shopOffer->Name(), "ShopOffer") << "the holder of the shop's offer item";
    EXPECT_TRUE(game->Model<OfflineProgressModel>().IsOfflineProgressPopupActive());
    EXPECT_FALSE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T11_ShopIntroduction)) << "held back";

    // Collecting ends the hold: the popup closes, the model no longer reports it active and the
    // interrupted tutorial runs. The old popup pointer is not used after this.
    game->TapOn(popup->collectButton, 0.5);
    EXPECT_EQ(Popup(*game), nullptr);
    EXPECT_FALSE(game->Model<OfflineProgressModel>().IsOfflineProgressPopupActive());
    EXPECT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T11_ShopIntroduction));
    gate->Open();
}

// Before the sales tutorial is done no popup, but from the end of that start-up on a departure
// is written down.
TEST(OfflineProgressPopupShown, NoneBeforeTheSalesTutorial) {
    ShopGame shop;
    shop.saves = {{"OfflineProgressModelSave", R"({"lt_ext_dt":"2024-03-05T09:00:00.0000000Z","has_bonus":false,"fresh":false})"}};
    shop.wallClock = kNow;
    auto game = shop.Boot({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto& offline = game->Model<OfflineProgressModel>();
    // Checked first, so that the missing popup below cannot be put down to too short an absence.
    ASSERT_TRUE(offline.CanShowOfflineProgressPopup()) << "three hours away";
    EXPECT_EQ(Popup(*game), nullptr);
    EXPECT_TRUE(offline.CanCalculateOfflineAfterLoading());
    // Losing the focus is the departure. The stored time was 09:00 and the clock stands at 12:00,
    // so finding hour 12 in the save proves a new entry; minutes and seconds are left out because
    // time may pass during the test.
    game->Game().Runtime().SendFocus(false);
    game->Frame();
    EXPECT_TRUE(game->SaveOnDisk("OfflineProgressModelSave").Contains("2024-03-05T12:"))
        << game->SaveOnDisk("OfflineProgressModelSave");
}

// With no maximum the bar stays empty, never NaN.
TEST(OfflineProgressPopupShown, AZeroMaximumLeavesTheBarEmpty) {
    ShopGame shop;
    shop.content["Json/OfflineProgress.json"] = Config(0);
    auto game = shop.Boot();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<OfflineProgressPopupRequest>()));
    OfflineProgressPopup* popup = Popup(*game);
    ASSERT_NE(popup, nullptr);
    // An exact comparison also catches NaN, which equals nothing, not even itself.
    EXPECT_EQ(popup->progressBar->Progress(), 0.f);
    EXPECT_EQ(Text(popup->maxOfflineTimeText), "MAX IDLE TIME: 0Min");
}

// Bought from the popup, the idle-time offer shows the larger maximum at once and from then on
// the popup shows the offer in its limit-reached look.
TEST(OfflineProgressPopupShown, TheIdleTimeOfferBoughtThereRaisesTheMaximumAtOnce) {
    ShopGame shop;
    auto game = shop.Boot();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<OfflineProgressPopupRequest>()));
    OfflineProgressPopup* popup = Popup(*game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->maxOfflineTimeText), "MAX IDLE TIME: 4H");
    ShopOffer* offer = popup->ShownOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id(), "OFFLINE_EARNINGS_1");
    EXPECT_FALSE(offer->IsLimitReached());
    // The shop's own offer card sits in the popup; a tap on its buy button takes the offer.
    ShopItemOfflineOffer* item = popup->OfferItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Offer(), offer);
    EXPECT_EQ(item->Object().Parent(), popup->shopOffer);
    ASSERT_NE(item->enabledText, nullptr);
    EXPECT_FALSE(item->enabledText->ActiveSelf());
    // Exactly the price is added, so the tap can pay whatever the wallet held before.
    game->Model<StorageModel>().Add(eStorageItem::Hard, offer->PurchaseData().Amount);
    game->TapOn(item->buyButton, 0.6);
    // Read from the same open popup, without reopening it: 4 hours plus the offer's 4 make 8.
    EXPECT_EQ(Text(popup->maxOfflineTimeText), "MAX IDLE TIME: 8H");
    // The bought offer stays on show as the same object; only its limit state and the card's look
    // change.
    EXPECT_EQ(popup->ShownOffer(), offer);
    EXPECT_TRUE(offer->IsLimitReached());
    EXPECT_TRUE(item->enabledText->ActiveSelf()) << "the card shows the offer used up";

    popup->Close();
    game->Advance(0.5);
    ASSERT_TRUE(game->OpenWindow(std::make_shared<OfflineProgressPopupRequest>()));
    // Fetched again after the reopening, so the checks below are made on a window known to be
    // open.
    popup = Popup(*game);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->ShownOffer(), nullptr);
    EXPECT_TRUE(popup->ShownOffer()->IsLimitReached());
}

// A video takes the focus away: the time it took is counted on return, and no popup covers the
// video's end.
TEST(OfflineProgressPopupShown, AFocusReturnDuringAVideoCountsTheTimeAndOpensNoPopup) {
    // Declared before the game, so it is destroyed after it and can answer probes for as long as
    // the game runs.
    testsupport::LocalHttpServer server(200);
    ShopGame shop;
    shop.probePage = server.Url();
    auto game = shop.Boot();
    auto& rewarded = game->Model<RewardedModel>();
    // Runs frames until the condition holds, for ten real seconds at most. The steady clock is
    // used because the test moves the game's wall clock. A timeout is not reported here, so a
    // caller that needs the condition has to assert it afterwards.
    const auto runUntil = [&](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    runUntil([&] { return rewarded.IsRewardedReady(); });
    ASSERT_TRUE(rewarded.IsRewardedReady());
    bool answered = false;
    rewarded.TryShowRewarded(eRewardedPlacement::shop_free_chest, false, [&](RVDisplayInfo) { answered = true; });
    // Also stops on an answer, so a request that ends without a video fails at the next assertion
    // instead of using up the ten seconds.
    runUntil([&] { return rewarded.IsAdInProgress() || answered; });
    ASSERT_TRUE(rewarded.IsAdInProgress());
    // The order matters: the departure is noted at the old time, the clock then moves 30 minutes,
    // and the return counts the difference.
    game->Game().Runtime().SendFocus(false);
    game->MoveWallClock(30 * 60.0);
    game->Game().Runtime().SendFocus(true);
    game->Frame();
    auto& offline = game->Model<OfflineProgressModel>();
    // 1800 seconds, with two of slack for the real time that passes meanwhile.
    EXPECT_NEAR(offline.RealOfflineTimeInSeconds(), 30 * 60.0, 2.0) << "counted";
    // The absence is long enough for a popup, so it is the running video that keeps it away.
    EXPECT_TRUE(offline.CanShowOfflineProgressPopup());
    // The log shows that no popup was even requested; the last check looks once more after the
    // wait for the video's answer.
    EXPECT_FALSE(game->Logged("Offline progress: popup requested"));
    runUntil([&] { return answered; });
    EXPECT_EQ(Popup(*game), nullptr);
}

}  // namespace
}  // namespace campfire
