/*
 * Checks what a return to the game pays out and which timers move, by freezing the wall clock,
 * moving it by known amounts and sending focus notices. BootAt and WoodGame build a running game,
 * Away performs one trip, and the tests compare resources and timers read before and after it.
 * Tests that need a prepared save write it between constructing the game and Start, so they repeat
 * the boot steps instead of calling BootAt. The expected amounts rest on the limits in the content
 * overlay, 120 minutes at most and 5 at least.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "ui/settings/SettingsPopupRequest.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

using campfire::eResourceItem;
using campfire::OfflineProgressModel;
using campfire::ResourcesModel;
using campfire::RewardedLuckyWheelModel;
using campfire::testing::TestGame;

// A fixed wall clock: the spans are exact.
const std::chrono::system_clock::time_point kNow{std::chrono::hours(24 * 20000)};
// 120 minutes paid at most, 5 minutes at least.
const char* kCapContent = CAMPFIRE_TEST_DATA_DIR "/OfflineCapContent";

// The clock is frozen before Start, so whatever reads the time during startup already sees the
// fixed instant. The wait is bounded at 60 * 12 = 720 frames and does not fail by itself when the
// start sequence is still running; a test then goes on with an unfinished start.
std::unique_ptr<TestGame> BootAt(TestGame::Options options, std::chrono::system_clock::time_point at = kNow) {
    auto game = std::make_unique<TestGame>(std::move(options));
    game->Game().Runtime().WallClock().Freeze(at);
    game->Start();
    for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
    game->Advance(1.0);
    return game;
}

// Leaves and returns through the platform's focus notices, as the debug command does.
void Away(TestGame& game, double seconds) {
    // The order matters: the loss of focus records the exit time, so the clock has to move after
    // it and before the gain. A gain with no loss ahead of it counts nothing, as
    // AFocusGainWithoutLeavingCountsNothing shows.
    game.Game().Runtime().SendFocus(false);
    game.MoveWallClock(seconds);
    game.Game().Runtime().SendFocus(true);
}

// Adds up the current rates of the given survivors. Each id must exist, since the result of
// GetSurvivor is dereferenced unchecked.
double RateOf(TestGame& game, std::initializer_list<int> ids) {
    double rate = 0.0;
    for (int id : ids) rate += game.Model<campfire::SurvivorsModel>().GetSurvivor(id)->GetResourceRate(true);
    return rate;
}

// Two survivors on wood, the wheel's free timer running (a spin taken), tutorials done.
std::unique_ptr<TestGame> WoodGame(const char* content = kCapContent) {
    TestGame::Options options;
    options.contentOverlay = content;
    options.preparedData = {"SurvivorsUnlocked", TestGame::kTutorialsDone};
    auto game = BootAt(options);
    campfire::testing::AssignSurvivor(*game, 0, eResourceItem::Wood);
    campfire::testing::AssignSurvivor(*game, 1, eResourceItem::Wood);
    game->Model<RewardedLuckyWheelModel>().TakeSpin();
    return game;
}

// With no earlier exit to measure from, both spans are exactly 0, and so no popup may be offered.
TEST(OfflineProgress, AFreshSaveCountsNoTimeAway) {
    auto game = BootAt(TestGame::Options{.contentOverlay = kCapContent});
    const auto& offline = game->Model<OfflineProgressModel>();
    EXPECT_EQ(offline.RealOfflineTimeInSeconds(), 0.f);
    EXPECT_EQ(offline.OfflineTimeInSeconds(), 0.f);
    EXPECT_FALSE(offline.CanShowOfflineProgressPopup());
}

// Timers run for the real time away; income only past the minimum and only for the capped time.
TEST(OfflineProgress, TimersRunTheRealSpanIncomeTheCappedOneAndOnlyPastTheMinimum) {
    auto game = WoodGame();
    auto& resources = game->Model<ResourcesModel>();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    auto& offline = game->Model<OfflineProgressModel>();
    // A closed zone would hold back the wood income and make the paid cases below fail for another
    // reason.
    ASSERT_TRUE(game->Model<campfire::MapDepositesModel>().CheckResourceUnlockedByZone(eResourceItem::Wood));
    // The cap is in minutes, while the cases below count in seconds: 120 minutes is the 7200 of
    // the first case.
    ASSERT_EQ(offline.GetMaxOfflineTime(), 120.f);
    const double rate = RateOf(*game, {0, 1});
    ASSERT_GT(rate, 0.0);
    const auto free = game->Model<campfire::ShopModel>().GetFreeOffers(campfire::eShopCategory::LootBoxes);
    ASSERT_FALSE(free.empty());
    campfire::ShopFreeOffer& offer = *free.front();
    // Puts the offer into its reload, so that TimeLeft has something to count down. The cases run
    // one after another on the same offer, which therefore has to last for their sum, 10800 + 240
    // + 1800 = 12840 s.
    offer.SetToReloadState();

    struct Case {
        double away;
        double paidSeconds;  // 0: below the minimum
    };
    // Three hours is 10800 s and is cut to 7200; four minutes is under the five-minute minimum and
    // pays nothing; thirty minutes lies between the limits and is paid whole, 1800 s.
    for (const Case c : {Case{3 * 3600.0, 7200.0}, Case{4 * 60.0, 0.0}, Case{30 * 60.0, 1800.0}}) {
        SCOPED_TRACE(c.away);
        const double wood = resources.ResourceAmount(eResourceItem::Wood);
        const float freeTimer = wheel.FreeTimerCooldown();
        ASSERT_GT(freeTimer, static_cast<float>(c.away)) << "the wheel's free timer must outlast the case";
        const float offerLeft = offer.TimeLeft();
        // A new capture for each case, so the count at the end covers this trip alone.
        testsupport::LogCapture log;
        Away(*game, c.away);
        EXPECT_NEAR(offline.RealOfflineTimeInSeconds(), c.away, 1e-3);
        EXPECT_NEAR(wheel.FreeTimerCooldown(), freeTimer - c.away, 0.5) << "a timer runs the real span";
        EXPECT_NEAR(offer.TimeLeft(), offerLeft - c.away, 0.5) << "so does a free offer's reload";
        // The rates are summed first and the total is rounded once, halves upwards. With wood's
        // multiplier of 0.2, a combined rate of 1 per second over 7200 s would give 1440.
        const double expected = std::floor(rate * c.paidSeconds * offline.GetResourceMultiplier(eResourceItem::Wood) + 0.5);
        EXPECT_DOUBLE_EQ(resources.ResourceAmount(eResourceItem::Wood) - wood, expected);
        // Wood is the one resource with survivors here, so a paid trip logs one line; a trip that
        // earns nothing logs none.
        EXPECT_EQ(log.Count(engine::log::Level::Info, "Offline income: resource: "), expected > 0 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(offline.GetResourceMultiplier(eResourceItem::Wood), 0.2f) << "not listed";
    EXPECT_FLOAT_EQ(offline.GetResourceMultiplier(eResourceItem::Stone), 0.5f);
}

TEST(OfflineProgress, AResourceWhoseZoneIsLockedEarnsNothing) {
    auto game = WoodGame();
    auto& resources = game->Model<ResourcesModel>();
    const auto& deposits = game->Model<campfire::MapDepositesModel>();
    eResourceItem locked = eResourceItem::Undefined;
    // The loop keeps the last match; which locked resource it is makes no difference to the test.
    for (auto* raw : resources.RawResources())
        if (!deposits.CheckResourceUnlockedByZone(raw->ResourceType())) locked = raw->ResourceType();
    ASSERT_NE(locked, eResourceItem::Undefined) << "the island has a raw resource behind a locked zone";
    // The resource is unlocked and given a survivor, so the closed zone is what remains to stop
    // its income. Survivors 0 and 1 stay on wood as the paying comparison.
    resources.UnlockResource(locked);
    campfire::testing::AssignSurvivor(*game, 2, locked);
    // Without an assigned survivor the amount would stay the same anyway and the test would prove
    // nothing.
    ASSERT_FALSE(resources.GetRawResource(locked)->AssignedSurvivors().empty());
    const double before = resources.ResourceAmount(locked);
    const double wood = resources.ResourceAmount(eResourceItem::Wood);
    Away(*game, 3 * 3600.0);
    EXPECT_EQ(resources.ResourceAmount(locked), before);
    EXPECT_GT(resources.ResourceAmount(eResourceItem::Wood), wood) << "the open zone still pays";
}

TEST(OfflineProgress, BeforeTheSalesTutorialNothingMoves) {
    TestGame::Options options;
    options.contentOverlay = kCapContent;
    options.tutorialsDone = false;
    options.preparedData = {TestGame::kOnTheIsland};
    auto game = std::make_unique<TestGame>(options);
    const auto data = game->DataDir();
    // Both documents must be in place before Start, which loads them. The two cooldowns differ,
    // 500 and 1000, so a mix-up between the timers would show.
    testsupport::PutSaveDocument(data, "RewardedLuckyWheelModelSave", R"({"rvspin":1,"rvcd":500,"freecd":1000,"fresh":false})");
    testsupport::PutSaveDocument(data, "OfflineProgressModelSave", R"({"lt_ext_dt":"2024-03-05T10:30:00.0000000Z","has_bonus":false,"fresh":false})");
    // 13:30 against the saved exit at 10:30 on the same day gives 3 hours, 10800 s. That is longer
    // than either saved cooldown, so applying it could not leave them unchanged.
    game->Game().Runtime().WallClock().Freeze(std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(13) + std::chrono::minutes(30));
    game->Start();
    for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    EXPECT_NEAR(game->Model<OfflineProgressModel>().RealOfflineTimeInSeconds(), 3 * 3600.0, 1.0) << "counted";
    // Compared exactly: neither the time away nor the frames run since Start may have taken
    // anything off.
    EXPECT_EQ(wheel.FreeTimerCooldown(), 1000.f) << "but not applied";
    EXPECT_EQ(wheel.RVTimerCooldown(), 500.f);
}

// The clock set back pays nothing and never pulls the stored exit time back.
TEST(OfflineProgress, AClockSetBackCountsNothingAndKeepsTheLaterExitTime) {
    auto game = WoodGame();
    auto& offline = game->Model<OfflineProgressModel>();
    auto& resources = game->Model<ResourcesModel>();
    // Away is not used here because the exit time has to be read between the loss and the gain of
    // focus.
    game->Game().Runtime().SendFocus(false);
    const auto left = offline.LastExitDateTime();
    const double wood = resources.ResourceAmount(eResourceItem::Wood);
    testsupport::ExpectLog("before the saved exit time");
    game->MoveWallClock(-24 * 3600.0);
    game->Game().Runtime().SendFocus(true);
    EXPECT_EQ(offline.RealOfflineTimeInSeconds(), 0.f);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), wood);
    // This second exit happens with the clock a day behind the first, so storing the current time
    // would move the record back and let the same day be counted again.
    game->Game().Runtime().SendFocus(false);
    EXPECT_EQ(offline.LastExitDateTime(), left) << "the later of the stored and the current time";
}

TEST(OfflineProgress, AFocusGainWithoutLeavingCountsNothing) {
    auto game = WoodGame();
    auto& resources = game->Model<ResourcesModel>();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    const double wood = resources.ResourceAmount(eResourceItem::Wood);
    const float freeTimer = wheel.FreeTimerCooldown();
    // Three hours would be paid in full up to the cap after a real exit. No frame runs before the
    // checks, so the timer can be compared exactly.
    game->MoveWallClock(3 * 3600.0);
    game->Game().Runtime().SendFocus(true);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), wood);
    EXPECT_EQ(wheel.FreeTimerCooldown(), freeTimer);
}

// A return closes the popups at once, but not one that holds a looted piece.
TEST(OfflineProgress, AReturnClosesPopupsButKeepsOneHoldingALootedPiece) {
    auto game = WoodGame();
    auto& windows = game->Model<campfire::WindowsService>();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<campfire::SettingsPopupRequest>()));
    auto* popup = windows.FindInstance("SettingsPopup");
    ASSERT_TRUE(popup);
    // The holding case has to come first: the popup survives it and is still open for the second
    // round, where it must close. The other way round there would be nothing left to keep.
    for (const bool holds : {true, false}) {
        SCOPED_TRACE(holds);
        popup->HoldsLootedItem = holds;
        testsupport::LogCapture log;
        Away(*game, 3 * 3600.0);
        // Gives the closing half a second of game time before the list of open windows is read.
        game->Advance(0.5);
        const auto open = windows.GetOpenedWindowsNameList();
        EXPECT_EQ(std::find(open.begin(), open.end(), "SettingsPopup") != open.end(), holds);
        // The offline popup is requested once per return, whether or not another popup stays open.
        EXPECT_EQ(log.Count(engine::log::Level::Info, "Offline progress: popup requested"), 1);
    }
}

TEST(OfflineProgress, WithoutItsRecordNothingIsCounted) {
    // Announced before the boot, since the message can already appear while the game starts.
    testsupport::ExpectLog("no \"OfflineProgress\" record");
    auto game = WoodGame(CAMPFIRE_TEST_DATA_DIR "/NoOfflineContent");
    auto& resources = game->Model<ResourcesModel>();
    const double wood = resources.ResourceAmount(eResourceItem::Wood);
    // The same three hours that earn 7200 s of wood when the record is present.
    Away(*game, 3 * 3600.0);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), wood);
}

// A broken exit time counts no time away and keeps the granted bonus beside it.
TEST(OfflineProgress, AnUnreadableExitTimeCountsZeroAndKeepsTheBonus) {
    TestGame::Options options;
    options.contentOverlay = kCapContent;
    auto game = std::make_unique<TestGame>(options);
    // Just the date is damaged; the rest of the document is valid JSON, so the bonus flag can
    // still be read.
    testsupport::PutSaveDocument(game->DataDir(), "OfflineProgressModelSave", R"({"lt_ext_dt":"yesterday-ish","has_bonus":true,"fresh":false})");
    testsupport::ExpectLog("saved exit time is unreadable");
    game->Game().Runtime().WallClock().Freeze(kNow);
    game->Start();
    for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
    const auto& offline = game->Model<OfflineProgressModel>();
    EXPECT_TRUE(offline.IsOfferBonusPurchased());
    // The bonus adds 60 minutes to the configured cap of 120.
    EXPECT_EQ(offline.GetMaxOfflineTime(), 180.f);
    EXPECT_EQ(offline.RealOfflineTimeInSeconds(), 0.f);
}

}  // namespace
