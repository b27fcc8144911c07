/*
 * Drives the carousel, lucky wheel and VIP bonus models inside a booted game and checks their
 * timers, payouts and saves. Time moves in three ways: ModelTick hands seconds straight to one
 * model, OfflineTick applies an absence in one step, and Advance or Frame runs the whole game,
 * which pending saves and delayed effects need. Expected durations and amounts are mostly read
 * from the models themselves, so the tests check rules rather than tuning numbers. Payouts are
 * judged by wallet counts taken before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/enums/eStorageItem.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "units/core/UnitStats.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eCarouselBonusType;
using campfire::eStorageItem;
using campfire::RewardedCarouselModel;
using campfire::RewardedLuckyWheelModel;
using campfire::StorageModel;
using campfire::VipBonusModel;
using campfire::testing::TestGame;

// --- carousel ---

TEST(Carousel, NeverOffersTheSameKindTwiceInARow) {
    auto game = TestGame::Boot();
    auto& carousel = game->Model<RewardedCarouselModel>();
    ASSERT_TRUE(carousel.IsUnlocked());
    EXPECT_FALSE(carousel.IsAnyAvailableBonus()) << "it begins resting";
    EXPECT_GT(carousel.CurrentTimeTotal(), 0.f) << "on a rest drawn from the list, not 0";
    // Starting from Undefined makes the first comparison useful too: it fails if an offer opens
    // without a real kind.
    eCarouselBonusType last = eCarouselBonusType::Undefined;
    int offers = 0;
    for (int i = 0; i < 200; ++i) {
        // Ticking just past whatever is left ends the current phase, rest or offer, so the loop
        // needs no knowledge of their lengths. If the two strictly alternate, 200 ticks give about
        // 100 offers; the bound of 50 below leaves slack and still fails if the loop hardly ever
        // saw one.
        carousel.ModelTick(carousel.CurrentTimeLeft() + 0.01f);
        if (!carousel.IsAnyAvailableBonus()) continue;
        ++offers;
        EXPECT_NE(carousel.CurrentBonus(), last);
        last = carousel.CurrentBonus();
    }
    EXPECT_GT(offers, 50);
}

TEST(Carousel, ABoostReplacesWhatIsLeftAndGemsLeaveTheBoostsAlone) {
    auto game = TestGame::Boot();
    auto& carousel = game->Model<RewardedCarouselModel>();
    const auto* gather = carousel.GetStatBonus(eCarouselBonusType::GatherSpeed);
    ASSERT_TRUE(gather);
    carousel.ActivateBonus(eCarouselBonusType::GatherSpeed);
    // Leaves 100 s of the boost, so the second activation can tell the two outcomes apart:
    // replacing gives BoostTime, adding would give BoostTime + 100.
    carousel.OfflineTick(gather->BoostTime - 100.f);
    ASSERT_NEAR(carousel.BoostedStats().GatherSpeedBonusTime, 100.f, 0.01f);
    carousel.ActivateBonus(eCarouselBonusType::GatherSpeed);
    EXPECT_EQ(carousel.BoostedStats().GatherSpeedBonusTime, gather->BoostTime) << "not BoostTime + 100";
    EXPECT_FALSE(carousel.IsAnyAvailableBonus()) << "taking it starts a rest";

    // The snapshot has to be taken after this write. Otherwise the boost's own pending save could
    // land during the gem step and look like a change made by the gems.
    game->Advance(2.0);  // the boost's save is written
    const auto before = game->SaveOnDisk("RewardedCarouselModelSave");
    ASSERT_TRUE(before.Exists());
    auto& wallet = game->Model<StorageModel>();
    const double gems = wallet.Count(eStorageItem::Hard);
    int updates = 0;
    auto heard = carousel.OnBonusRewardUpdate.Subscribe([&] { ++updates; });
    carousel.ActivateBonus(eCarouselBonusType::HardCurrency);
    game->Advance(1.0);
    EXPECT_GT(wallet.Count(eStorageItem::Hard), gems);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(game->SaveOnDisk("RewardedCarouselModelSave").Text(), before.Text()) << "gems leave the boosts unsaved";
}

TEST(Carousel, ALongAbsenceEndsTheBoostsWithOneEvent) {
    auto game = TestGame::Boot();
    auto& carousel = game->Model<RewardedCarouselModel>();
    carousel.ActivateBonus(eCarouselBonusType::GatherSpeed);
    carousel.ActivateBonus(eCarouselBonusType::MoveSpeed);
    int updates = 0;
    auto heard = carousel.OnBonusRewardUpdate.Subscribe([&] { ++updates; });
    // Both boosts run out inside this one call, so one event has to cover the pair. The times are
    // compared with exactly 0, so overshooting by hours must not leave them negative.
    carousel.OfflineTick(24 * 3600.f);
    EXPECT_EQ(carousel.BoostedStats().GatherSpeedBonusTime, 0.f);
    EXPECT_EQ(carousel.BoostedStats().MoveSpeedBonusTime, 0.f);
    EXPECT_EQ(updates, 1);
    carousel.OfflineTick(24 * 3600.f);
    EXPECT_EQ(updates, 1) << "an ended boost ends once";
}

// The carousel's start and end reach a gathering survivor's unit without a frame between.
TEST(Carousel, AStartAndAnEndReachAGatheringSurvivorAtOnce) {
    TestGame::Options options;
    options.preparedData = {"SurvivorsUnlocked", TestGame::kTutorialsDone};
    auto game = TestGame::BootTutorialsDone(options);
    campfire::testing::AssignSurvivor(*game, 0, campfire::eResourceItem::Wood);
    auto* unit = campfire::testing::SurvivorUnit(*game, 0);
    ASSERT_TRUE(unit);
    // The boost has to arrive in the middle of the work, so the test waits until the unit is
    // really gathering.
    ASSERT_TRUE(campfire::testing::AdvanceUntil(*game, 60.0, [&] { return campfire::testing::Gathering(unit); }));
    auto* stats = unit->Controllers().Stats;
    ASSERT_TRUE(stats);
    // Processing falls when gathering gets faster, hence the less-than check after the start. The
    // end must restore this exact float, so a boost undone with a rounding error would fail.
    const float plain = stats->GetStat(campfire::eUnitStats::Processing).Current;
    auto& carousel = game->Model<RewardedCarouselModel>();
    carousel.ActivateBonus(eCarouselBonusType::GatherSpeed);
    EXPECT_LT(stats->GetStat(campfire::eUnitStats::Processing).Current, plain) << "the start";
    EXPECT_TRUE(campfire::testing::LoadOf(unit)->IsCollectionSpeedUp()) << "the bar speeds up at once";
    carousel.OfflineTick(24 * 3600.f);
    EXPECT_EQ(stats->GetStat(campfire::eUnitStats::Processing).Current, plain) << "the end";
}

// --- lucky wheel ---

TEST(LuckyWheel, AFreshStockIsFullItsFirstSpinFreeAndAFullStockKeepsTheAdTimerOff) {
    auto game = TestGame::Boot();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    ASSERT_GT(wheel.TotalSpins(), 0);
    EXPECT_EQ(wheel.AvailableSpins(), wheel.TotalSpins());
    EXPECT_TRUE(wheel.IsFreeSpinAvailable());
    game->Advance(0.5);
    EXPECT_EQ(wheel.RVTimerCooldown(), 0.f) << "full: the ad timer stays off";
    wheel.TakeSpin();
    EXPECT_EQ(wheel.FreeTimerCooldown(), wheel.Config().Common.FreeCooldown);
    EXPECT_FALSE(wheel.IsFreeSpinAvailable());
    // The free timer is set inside TakeSpin and can be compared exactly before any frame. The ad
    // timer starts on a tick that finds the stock short, so it needs this frame, and the tolerance
    // covers the time the frame may take off.
    game->Frame();
    EXPECT_NEAR(wheel.RVTimerCooldown(), wheel.Config().Common.RVCooldown, 0.1f);
}

TEST(LuckyWheel, AStoredTimerAboveTheCooldownIsClampedOnLoad) {
    // Built but not started, so the document can be put in the data folder before the game loads
    // it. TestGame::Boot would leave no gap for that.
    auto game = std::make_unique<TestGame>(TestGame::Options{});
    testsupport::PutSaveDocument(game->DataDir(), "RewardedLuckyWheelModelSave", R"({"rvspin":1,"rvcd":99999,"freecd":99999,"fresh":false})");
    testsupport::AllowLog("RewardedLuckyWheelModelSave");
    game->Start();
    for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    // Upper bounds, not equality, because the frames run since loading may already have counted
    // the timers down.
    EXPECT_LE(wheel.RVTimerCooldown(), wheel.Config().Common.RVCooldown);
    EXPECT_LE(wheel.FreeTimerCooldown(), wheel.Config().Common.FreeCooldown);
}

// The running rest first, then whole cooldowns: 100 s left, three short, 100 + 2 cooldowns - 50 away.
TEST(LuckyWheel, TimeAwaySpendsTheRunningTimerFirstThenWholeCooldowns) {
    auto game = TestGame::Boot();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    const float cooldown = wheel.Config().Common.RVCooldown;
    ASSERT_GE(wheel.TotalSpins(), 3);
    for (int i = 0; i < 3; ++i) wheel.TakeSpin();
    // A tick of zero seconds starts the timer without using any of it up.
    wheel.ModelTick(0.f);         // the frame that starts the ad timer
    wheel.cheats_SkipCooldown();  // 5 s left of it
    const int before = wheel.AvailableSpins();
    // From 5 s left: 5 + cooldown + (cooldown - 50).
    wheel.OfflineTick(5.f + 2.f * cooldown - 50.f);
    // With a cooldown of 300 s, the absence is 555 s: the first 5 s earn one spin, the next 300 s
    // a second, and the last 250 s leave 50 s on the third. The sum needs a cooldown longer than
    // 50 s.
    EXPECT_EQ(wheel.AvailableSpins(), before + 2);
    EXPECT_NEAR(wheel.RVTimerCooldown(), 50.f, 0.01f);
}

TEST(LuckyWheel, AYearAwayFillsTheStockAndNoMore) {
    auto game = TestGame::Boot();
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    for (int i = 0; i < wheel.TotalSpins(); ++i) wheel.TakeSpin();
    // 31,536,000 s is far beyond what refilling takes, and the surplus must be dropped. Floats
    // this large move in steps of 2 s, so the stock is checked and not the timer.
    wheel.OfflineTick(365.f * 24 * 3600);
    EXPECT_EQ(wheel.AvailableSpins(), wheel.TotalSpins());
}

TEST(LuckyWheel, ASlotNamingNoCurrencyOrBoxGivesNothing) {
    TestGame::Options options;
    options.contentOverlay = CAMPFIRE_TEST_DATA_DIR "/BadWheelContent";
    testsupport::ExpectLog("names no currency");
    testsupport::ExpectLog("names no box");
    auto game = TestGame::Boot(options);
    auto& wheel = game->Model<RewardedLuckyWheelModel>();
    auto& wallet = game->Model<StorageModel>();
    const auto info = wheel.GetRewardsInfo();
    ASSERT_EQ(info.Rewards.size(), 2u);
    std::vector<double> before;
    // Undefined is counted as well, so a reward credited under no real currency would also show.
    for (auto item : {eStorageItem::Undefined, eStorageItem::Soft, eStorageItem::Hard}) before.push_back(wallet.Count(item));
    for (const auto& reward : info.Rewards) {
        EXPECT_EQ(reward.RewardClass, campfire::eRewardClass::Undefined);
        wheel.GetReward(reward);
    }
    // Gives a payout that arrives a few frames late the chance to show up before the second count.
    game->Advance(0.2);
    std::vector<double> after;
    for (auto item : {eStorageItem::Undefined, eStorageItem::Soft, eStorageItem::Hard}) after.push_back(wallet.Count(item));
    EXPECT_EQ(after, before);
}

// --- VIP bonus ---

// Tickets stand in for videos and pay at once.
TEST(VipBonus, FiveVideosPayFiveCoinRewardsAndOneBonus) {
    auto game = TestGame::Boot();
    auto& vip = game->Model<VipBonusModel>();
    auto& wallet = game->Model<StorageModel>();
    // With a formula worth 0, the coin check below would pass even if nothing were paid.
    ASSERT_GT(vip.GetSoftRewardByFormula(), 0.0);
    wallet.Add(eStorageItem::AdTicket, 5);
    // Counted after the tickets are added, so the differences below hold only what the five calls
    // pay.
    const double coins = wallet.Count(eStorageItem::Soft);
    const double bonus = wallet.Count(vip.GetBonusReward().Type);
    std::vector<bool> tickets;
    auto heard = vip.OnVipRewardReceived.Subscribe([&](bool ticket) { tickets.push_back(ticket); });
    for (int i = 0; i < 5; ++i) vip.TryReceiveVipBonus({});
    EXPECT_EQ(tickets, std::vector<bool>(5, true));
    // The count climbs to 4, and the fifth video pays the bonus and brings it back to 0 instead of
    // leaving it at 5.
    EXPECT_EQ(vip.AdsWatchedCount(), 0);
    EXPECT_NEAR(wallet.Count(eStorageItem::Soft) - coins, 5 * vip.GetSoftRewardByFormula(), 1e-6);
    EXPECT_NEAR(wallet.Count(vip.GetBonusReward().Type) - bonus, vip.GetBonusReward().Amount, 1e-6);
}

TEST(VipBonus, NoVideoAndNoTicketPayNothing) {
    auto game = TestGame::Boot();
    auto& vip = game->Model<VipBonusModel>();
    auto& wallet = game->Model<StorageModel>();
    const double coins = wallet.Count(eStorageItem::Soft);
    int heard = 0;
    auto sub = vip.OnVipRewardReceived.Subscribe([&](bool) { ++heard; });
    vip.TryReceiveVipBonus({});
    // A reward or event that came late would slip past checks made straight after the call.
    game->Advance(1.0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(wallet.Count(eStorageItem::Soft), coins);
    EXPECT_FALSE(game->Model<campfire::RewardedModel>().IsAdInProgress());
}

TEST(VipBonus, AStartIsAFullCooldownAndTheLastSecondIsNotShown) {
    auto game = TestGame::Boot();
    auto& vip = game->Model<VipBonusModel>();
    ASSERT_EQ(vip.CurrentState(), campfire::eVipBonusState::Cooldown);
    vip.ModelTick(vip.CooldownTimeLeft() + 0.01f);
    ASSERT_EQ(vip.CurrentState(), campfire::eVipBonusState::Available);
    EXPECT_TRUE(vip.CanShowVipBonus());
    // Leaves 0.9 s of the offer. The state and CanShowVipBonus part here: the offer still runs,
    // but with under a second to go it is no longer shown.
    vip.ModelTick(vip.AvailabilityTimeLeft() - 0.9f);
    EXPECT_FALSE(vip.CanShowVipBonus()) << "0.9 s left";
    EXPECT_EQ(vip.CurrentState(), campfire::eVipBonusState::Available);
}

}  // namespace
