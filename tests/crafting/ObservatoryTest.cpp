/*
 * Covers the two buildings that are upgraded on a timer, the observatory and the lost temple, and
 * the token price for skipping such a timer. The first tests construct a model over small handmade
 * records and call it directly, which keeps their numbers independent of the shipped content. The
 * later ones send signals to a booted game and watch the coins, tickets, tokens, saves and
 * analytics lines they change. Several checks depend on the order of calls, because a timer is
 * started, cut and then ended by a tick.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/LostTempleUpgradesJson.h"
#include "config/ObservatoryUpgradesJson.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/ReduceObservatoryUpgradeTimeSignal.h"
#include "crafting/observatory/SkipLostTempleUpgradeSignal.h"
#include "crafting/observatory/SkipObservatoryUpgradeSignal.h"
#include "crafting/observatory/StartLostTempleUpgradeSignal.h"
#include "crafting/observatory/StartObservatoryUpgradeSignal.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "world/storage/StorageModel.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// Builds one record per percentage, with levels counted from 1. WoodPlank is the one benefit set
// here, so it is the one resource with a changing factor.
std::vector<ObservatoryUpgradesJson> Observatory(std::vector<float> woodPlankPercents, float time = 100.f) {
    std::vector<ObservatoryUpgradesJson> records;
    for (std::size_t i = 0; i < woodPlankPercents.size(); ++i) {
        ObservatoryUpgradesJson r;
        r.Level = static_cast<int>(i + 1);
        // Filled by position, so this depends on the order of the fields. The second value grows
        // with the level: 50, 100, 150.
        r.Upgade = {time, 50.0 * static_cast<double>(i + 1), 0.0};
        r.Benefits.WoodPlank = woodPlankPercents[i];
        records.push_back(r);
    }
    return records;
}

// Gives handmade models the services of a booted game. Each test declares the game before its
// model, so the model is destroyed first.
engine::di::Injector& In(TestGame& game) { return game.Game().Runtime().Injection(); }

TEST(Observatory, FactorsFallWithTheLevelAndAZeroPercentLevelKeepsThePreviousFactor) {
    testsupport::ExpectLog(R"(SAVES :: ObservatoryModelSave holds values out of range)");
    auto game = TestGame::Boot();
    struct Case {
        std::vector<float> percents;
        std::vector<float> factors;  // at levels 1, 2, ...
    };
    // Percentages are not added up: 25 at level 3 gives 0.75, not 0.65. A level with 0 keeps the
    // 0.9 before it, and a lower one, 10 after 20, does not raise the factor again.
    for (const auto& c : {Case{{10, 0, 25}, {0.9f, 0.9f, 0.75f}}, Case{{20, 10}, {0.8f, 0.8f}}}) {
        ObservatoryModel model(In(*game), Observatory(c.percents));
        for (std::size_t level = 1; level <= c.factors.size(); ++level) {
            model.SaveData->Level = static_cast<int>(level);
            EXPECT_FLOAT_EQ(model.GetMultiplierForResource(eResourceItem::WoodPlank), c.factors[level - 1]) << level;
            EXPECT_EQ(model.GetMultiplierForResource(eResourceItem::Wood), 1.f) << "outside the ten";
        }
    }
}

TEST(Observatory, TheTimerCountsDownCutsToAFloorAndRaisesOneLevelOnlineOrOffline) {
    auto game = TestGame::Boot();
    ObservatoryModel model(In(*game), Observatory({0, 10, 20}));
    // Sets level and timer by hand, so the test does not rest on what the model loaded.
    model.SaveData->Level = 1;
    model.SaveData->UpgradeTimeLeft = 0.f;
    int events = 0;
    auto heardUpgradeStatusUpdate = model.OnUpgradeStatusUpdate.Subscribe([&] { ++events; });

    model.StartUpgrade();
    EXPECT_FLOAT_EQ(model.UpgradeTimeLeft(), 100.f);
    model.ReduceUpgradeTime(300.f);
    EXPECT_FLOAT_EQ(model.UpgradeTimeLeft(), 0.01f) << "a cut stops just above 0";
    EXPECT_EQ(model.Level(), 1);
    // A sixtieth of a second is about 0.017 s, more than the 0.01 s left, so this one tick passes
    // the end and must still leave exactly 0.
    model.ModelTick(1.f / 60);
    EXPECT_EQ(model.Level(), 2);
    EXPECT_EQ(model.UpgradeTimeLeft(), 0.f) << "exactly 0 after an overshoot";
    EXPECT_EQ(events, 2) << "start and completion";

    model.StartUpgrade();
    // A thousand times the 100 s the upgrade takes.
    model.OfflineTick(100000.f);
    EXPECT_EQ(model.Level(), 3) << "one level, whatever the time away";
    EXPECT_EQ(events, 3) << "the offline tick raises no event";

    // Level 3 is the last of the three records, so there is no further step: time and cost read 0
    // and the list of improvements is empty.
    EXPECT_TRUE(model.IsMaxed());
    EXPECT_EQ(model.GetUpgradeTime(model.Level()), 0.f);
    EXPECT_EQ(model.GetUpgradeCost(model.Level()), 0.0);
    EXPECT_TRUE(model.GetUpgradesForLevel(model.Level()).empty());
    const auto rows = model.GetUpgradesForLevel(1);
    ASSERT_EQ(rows.size(), 1u) << "only the resources the next level improves";
    EXPECT_EQ(rows[0].ResourceType, eResourceItem::WoodPlank);
    // The new factor comes from the 10 percent of level 2, the step after the level asked for, and
    // the maximum from the 20 percent of level 3, the last one.
    EXPECT_FLOAT_EQ(rows[0].NewUpgradeModifier, 0.9f);
    EXPECT_FLOAT_EQ(rows[0].MaxUpgradeModifier, 0.8f);
}

TEST(LostTemple, BonusesRiseWithTheLevelAndTimesAreLookedUpByLevel) {
    auto game = TestGame::Boot();
    std::vector<LostTempleUpgradesJson> records;
    // The third record carries Level 7. Level 3 still takes its bonus of 20 percent from it, as
    // the third in the list, while the time asked for level 3 is 0 and not its 90 s.
    for (const auto& [level, health, time] : {std::tuple{1, 10.f, 30.f}, std::tuple{2, 5.f, 60.f}, std::tuple{7, 20.f, 90.f}}) {
        LostTempleUpgradesJson r;
        r.Level = level;
        r.Upgade.UpgradeTime = time;
        r.Benefits.Health = health;
        records.push_back(r);
    }
    LostTempleModel model(In(*game), records);
    // The 5 percent at level 2 is below the 10 before it, so the bonus stays at 0.10. Here it is
    // added to 1, where the observatory takes it away.
    const float expected[] = {0.10f, 0.10f, 0.20f};
    for (int level = 1; level <= 3; ++level) {
        model.SaveData->Level = level;
        EXPECT_NEAR(model.GetMultiplierForStat(eUnitStats::Health), 1.f + expected[level - 1], 1e-6) << level;
        EXPECT_EQ(model.GetMultiplierForStat(eUnitStats::Speed), 1.f);
    }
    EXPECT_EQ(model.GetUpgradeTime(1), 30.f);
    EXPECT_EQ(model.GetUpgradeTime(2), 60.f) << "by the Level field";
    EXPECT_EQ(model.GetUpgradeTime(3), 0.f) << "no step from the last level";
    model.SaveData->Level = 3;
    // Unlike the observatory, which returns no rows at its last level, the temple lists its stats
    // with equal old and new values. They hold the bare bonus, 0.20, and not the factor 1.20.
    const auto rows = model.GetUpgradesForLevel(3);
    ASSERT_EQ(rows.size(), 2u) << "every stat at the maximum level";
    EXPECT_FLOAT_EQ(rows[0].OldUpgradeModifier, rows[0].NewUpgradeModifier);
    EXPECT_FLOAT_EQ(rows[0].OldUpgradeModifier, 0.20f);
}

// Through the game's signals, on the shipped content.
TEST(ObservatoryCommands, StartSkipAndReducePayOnceAndRefuseWhatTheyCannotDo) {
    auto game = TestGame::Boot();
    auto& observatory = game->Model<ObservatoryModel>();
    auto& storage = game->Model<StorageModel>();
    // The test goes from level 1 to 2, so the shipped content needs at least two levels.
    ASSERT_GT(observatory.UpgradesTotal(), 1);
    const double cost = observatory.GetUpgradeCost(1);
    ASSERT_GT(cost, 0.0);

    // Enough for two starts, so the second one is refused because an upgrade is running and not
    // for lack of coins.
    storage.Add(eStorageItem::Soft, cost * 2);
    const double coins = storage.Count(eStorageItem::Soft);
    game->Signal<StartObservatoryUpgradeSignal>();
    EXPECT_TRUE(observatory.IsUpgradeInProgress());
    EXPECT_EQ(storage.Count(eStorageItem::Soft), coins - cost);
    game->Signal<StartObservatoryUpgradeSignal>();
    EXPECT_EQ(storage.Count(eStorageItem::Soft), coins - cost) << "a running upgrade takes no more coins";

    // No video and no ad ticket: nothing; one ticket: spent, the timer cut.
    const float left = observatory.UpgradeTimeLeft();
    game->Signal<ReduceObservatoryUpgradeTimeSignal>();
    EXPECT_EQ(observatory.UpgradeTimeLeft(), left);
    storage.Add(eStorageItem::AdTicket, 1);
    game->Signal<ReduceObservatoryUpgradeTimeSignal>();
    EXPECT_LT(observatory.UpgradeTimeLeft(), left);
    EXPECT_GE(observatory.UpgradeTimeLeft(), 0.01f);
    EXPECT_EQ(storage.Count(eStorageItem::AdTicket), 0.0);

    // Priced after the ticket's cut. The game does not advance before the second skip, so the time
    // left and its price stay the same.
    const int tokens = game->Model<IRewardedTimeSkips>().GetRequiredTokensForSkipTime(observatory.UpgradeTimeLeft());
    // One token short, to see that a refused skip changes neither the timer nor the tokens.
    storage.Add(eStorageItem::SpeedUpToken, tokens - 1);
    const float beforeSkip = observatory.UpgradeTimeLeft();
    game->Signal<SkipObservatoryUpgradeSignal>();
    EXPECT_EQ(observatory.UpgradeTimeLeft(), beforeSkip) << "too few tokens";
    EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), tokens - 1.0);
    storage.Add(eStorageItem::SpeedUpToken, 1);
    game->Signal<SkipObservatoryUpgradeSignal>();
    EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), 0.0);
    game->Advance(0.1);
    EXPECT_EQ(observatory.Level(), 2);
    // The record is read while the game still runs, so this has to be long enough for the changed
    // save to reach the disk.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ObservatoryModelSave").Contains(R"({"lvl":2,"timer":0.0,"fresh":false})"));
}

TEST(ObservatoryCommands, AtTheMaximumLevelTheStartDoesNothingAndReportsNoLevelUp) {
    std::filesystem::path data;
    {
        // This game makes a data folder with a full set of saves. It has to be gone before the
        // temple's record is replaced, or its own save could overwrite the planted one.
        auto first = TestGame::Boot();
        data = first->DataDir();
        first->Game().Quit();
    }
    testsupport::PutSaveDocument(data, "LostTempleModelSave", R"({"lvl":99,"timer":-5.0,"fresh":false})");
    auto game = TestGame::Boot(TestGame::Options{.dataDir = data});
    auto& temple = game->Model<LostTempleModel>();
    EXPECT_EQ(temple.Level(), temple.MaxLevel()) << "a level beyond the last is the last";
    EXPECT_TRUE(game->Logged("LostTempleModelSave"));
    auto& storage = game->Model<StorageModel>();
    // Coins and tokens in plenty, so it is the maximum level that stops the start and the skip.
    storage.Add(eStorageItem::Soft, 1e6);
    storage.Add(eStorageItem::SpeedUpToken, 10);
    auto sent = [&](const std::string& event) {
        std::ifstream in(data / "analytics.jsonl");
        int n = 0;
        // Adds 1 for each line that holds the event's name. A file that cannot be opened counts as
        // 0, which is why a later check expects one event to be found in it.
        for (std::string line; std::getline(in, line);) n += line.find("\"event\":\"" + event + "\"") != std::string::npos;
        return n;
    };
    game->Signal<StartLostTempleUpgradeSignal>();
    game->Signal<SkipLostTempleUpgradeSignal>();
    EXPECT_FALSE(temple.IsUpgradeInProgress());
    EXPECT_EQ(storage.Count(eStorageItem::Soft), 1e6);
    EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), 10.0);
    game->Advance(0.1);
    EXPECT_EQ(sent("lost_temple_level_up"), 0) << "no level-up reported";
    EXPECT_EQ(sent("speed_up_tokens_spend"), 0);
    // The observatory below its last level does report its start: the record is the one read.
    game->Signal<StartObservatoryUpgradeSignal>();
    game->Advance(0.1);
    EXPECT_EQ(sent("observatory_level_up"), 1);
    std::filesystem::remove_all(data);
}

// The game's answer to the skips is the rewarded model: tokens by the shipped bands (60 s a token
// below an hour, 120 s from an hour on).
TEST(RewardedTimeSkips, TokensFollowTheShippedBands) {
    auto game = TestGame::Boot();
    auto& skips = game->Model<IRewardedTimeSkips>();
    // Parts of a band count in full and the least is one token: 90 s costs 2 and 0 s costs 1. The
    // price drops at the hour, as 3599 s costs 60 tokens at 60 s each and 3600 s costs 30 at 120 s
    // each.
    for (const auto& [left, tokens] : {std::pair{90.f, 2}, std::pair{120.f, 2}, std::pair{30.f, 1}, std::pair{0.f, 1}, std::pair{3599.f, 60},
                                       std::pair{3600.f, 30}})
        EXPECT_EQ(skips.GetRequiredTokensForSkipTime(left), tokens) << left;
}

}  // namespace
}  // namespace campfire
