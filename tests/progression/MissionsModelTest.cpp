/*
 * Tests the mission model without its views: how missions start, count, complete, pay and are
 * saved, and how a save is reconciled with a changed mission list. MissionsGame writes a list and
 * an optional save to scratch folders and boots the island on them; the tests then feed events
 * through the storage, resources and survivors models. Results are read from the active mission,
 * from the signals, or from the save file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsModel.h"
#include "progression/missions/AMission.h"
#include "progression/missions/CompleteMissionSignal.h"
#include "progression/missions/MissionRewardReceivedSignal.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/StartNewMissionSignal.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// "CollectCoins" missions 0..n-1, each wanting `target` coins and paying `pay`.
std::string CoinList(int n, int target = 10, int pay = 25) {
    // Entries after the first are preceded by a comma. CoinList(2, 30) gives missions 0 and 1,
    // each wanting 30 coins and paying 25.
    std::string out = "[";
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string(i) + R"(,"MissionType":"CollectCoins","Parameter":)" +
               std::to_string(target) + R"(,"Reward":{"Type":"SoftCurrency","Amount":)" + std::to_string(pay) + "}}";
    return out + "]";
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the text byte for byte, with no translation of line ends.
    std::ofstream(file, std::ios::binary) << text;
}

void WriteSave(const std::filesystem::path& data, const std::string& name, const std::string& json) {
    const auto folder = data / "QV" / "Saves";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (name + ".jsf"), std::ios::binary);
    // Little-endian UTF-16 with its byte order mark in front. Each character gets a zero high
    // byte, so the JSON must stay within ASCII.
    out << '\xff' << '\xfe';
    for (char c : json) out << c << '\0';
}

// A game on the island whose map has the given mission list.
class MissionsGame {
public:
    explicit MissionsGame(const std::string& missionsList, const std::string& missionsSave = {}) {
        std::filesystem::copy(TestGame::kLoopbackContent, _overlay.Path(), std::filesystem::copy_options::recursive);
        // Replaces the list in the copied content. This has to happen before the boot, which reads
        // the list and the save.
        WriteText(_overlay.Path() / "Json" / "MissionsList_1.json", missionsList);
        if (!missionsSave.empty()) WriteSave(_data.Path(), "MissionsModelSave", missionsSave);
        TestGame::Options options;
        options.contentOverlay = _overlay.Path();
        options.dataDir = _data.Path();
        game = TestGame::BootOnTheIsland(options);
    }
    MissionsModel& Missions() { return game->Model<MissionsModel>(); }
    // For tests in which a mission is running. Those that expect none compare
    // Missions().ActiveMission() with null instead of calling this.
    AMission& Active() {
        AMission* m = Missions().ActiveMission();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void EarnCoins(double n) { game->Model<StorageModel>().Add(eStorageItem::Soft, n, false, eStorageSource::Base); }
    // Completes the active coin mission and claims it.
    void FinishAndClaim() {
        // Earns the whole target and not the missing part, so it completes a coin mission whatever
        // its progress. It suits coin missions only: coins do not move the other kinds.
        EarnCoins(Active().Params().TargetValue);
        Missions().ReceiveMissionReward(Missions().ActiveMission(), nullptr);
    }

    // Both folders come before the game, so it is destroyed first, while its files still exist.
    testsupport::ScratchFolder _overlay;
    testsupport::ScratchFolder _data;
    std::unique_ptr<TestGame> game;
};

TEST(MissionsModel, FreshSaveStartsTheFirstMissionAndWritesItAtOnce) {
    MissionsGame g(CoinList(3));
    EXPECT_EQ(g.Active().MissionID(), 0);
    EXPECT_EQ(g.Active().MissionType(), eMissionType::CollectCoins);
    // Written by the start itself, before any delayed save could run.
    const auto doc = g.game->SaveOnDisk("MissionsModelSave");
    // The fragment stops after the digits of the target, so it matches whether the number is
    // written as 10 or 10.0.
    EXPECT_TRUE(doc.Contains(R"({"cur_miss":{"id":0,"type":0,"params":{"target":10)")) << doc;
    EXPECT_TRUE(doc.Contains(R"("uniq_values":{"id":0,"value":0)")) << doc;
    // The running mission 0 is kept apart in "cur_miss": "number" counts all three, while
    // "missions" lists just the two still to come.
    EXPECT_TRUE(doc.Contains(R"("seq":{"is_comp":false,"number":3,"missions":[1,2],"comp_missions":[]})")) << doc;
}

TEST(MissionsModel, AClaimPaysThenStartsTheNextThenSignalsTheReward) {
    MissionsGame g(CoinList(3, 10, 25));
    // The three listeners write to one list, which makes the order between different signals
    // visible.
    std::vector<std::string> order;
    auto started = g.game->Model<StartNewMissionSignal>().AddListener(
        [&](AMission* m) { order.push_back("start " + std::to_string(m->MissionID())); });
    auto rewarded = g.game->Model<MissionRewardReceivedSignal>().AddListener([&] { order.push_back("reward"); });
    auto completed = g.game->Model<CompleteMissionSignal>().AddListener(
        [&](AMission* m) { order.push_back("complete " + std::to_string(m->MissionID())); });

    auto& storage = g.game->Model<StorageModel>();
    // "complete 0" is recorded here, when the target is met; "start 1" and "reward" follow from
    // the claim below.
    g.EarnCoins(10);
    ASSERT_TRUE(g.Active().IsCompleted());
    // Read after the earning, so the difference is the payment alone.
    const double before = storage.Count(eStorageItem::Soft);
    g.Missions().ReceiveMissionReward(g.Missions().ActiveMission(), nullptr);

    EXPECT_EQ(storage.Count(eStorageItem::Soft), before + 25);
    EXPECT_EQ((std::vector<std::string>{"complete 0", "start 1", "reward"}), order);
    // The paid coins came from a mission: the next coin mission has not moved.
    EXPECT_EQ(g.Active().MissionID(), 1);
    // The payment of 25 would more than meet the new target of 10 if it counted, so zero shows
    // that mission rewards are left out.
    EXPECT_EQ(g.Active().Params().CurrentValue, 0.f);
    EXPECT_TRUE(g.Missions().IsMissionCompleted(0));
}

TEST(MissionsModel, AMissionMetAtItsStartCompletesWithoutAStartSignal) {
    // The first campfire node is bought in every new game.
    MissionsGame g(R"([{"Id":0,"MissionType":"CollectCoins","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
                   R"({"Id":1,"MissionType":"PurchaseCraftUpgrade","CraftUpgradeType":"Campfire","TargetID":1,"Reward":{"Type":"HardCurrency","Amount":5}},)"
                   R"({"Id":2,"MissionType":"CollectCoins","Parameter":5,"Reward":{"Type":"SoftCurrency","Amount":1}}])");
    int starts = 0, completes = 0;
    auto started = g.game->Model<StartNewMissionSignal>().AddListener([&](AMission*) { ++starts; });
    // Adds one just for mission 1; the completion of mission 0 on the way there is not counted.
    auto completed = g.game->Model<CompleteMissionSignal>().AddListener([&](AMission* m) { completes += m->MissionID() == 1; });
    // Claiming mission 0 starts mission 1, which must then be complete with no further event,
    // flagged as finished from the start, and announced by the completion signal alone.
    g.FinishAndClaim();
    EXPECT_EQ(g.Active().MissionID(), 1);
    EXPECT_TRUE(g.Active().IsCompleted());
    EXPECT_TRUE(g.Active().FinishedFromTheStart());
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(completes, 1);
}

TEST(MissionsModel, MilestonesFollowTheActiveMissionAndEndWithTheLastSevenLastFirst) {
    struct Case {
        int count, active;
        std::vector<int> ids;
    };
    // With nine missions the seven ids begin one before the active one, but no later than 9 - 7 =
    // 2: active 1 begins at 0, active 3 at 2, and active 5 or 8 still at 2.
    const std::vector<Case> cases{
        {9, 0, {0, 1, 2, 3, 4, 5, 6}}, {9, 1, {0, 1, 2, 3, 4, 5, 6}}, {9, 3, {2, 3, 4, 5, 6, 7, 8}},
        {9, 5, {2, 3, 4, 5, 6, 7, 8}}, {9, 8, {2, 3, 4, 5, 6, 7, 8}},
        // Fewer than seven: the farthest earlier look-up fails first, so none is shown.
        {4, 2, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", active " + std::to_string(c.active));
        MissionsGame g(CoinList(c.count));
        // Claims lead to the wanted mission: after three of them, ids 0 to 2 are done and 3 is
        // active.
        for (int i = 0; i < c.active; ++i) g.FinishAndClaim();
        std::vector<int> ids;
        for (const auto& m : g.Missions().GetProgressMissions()) ids.push_back(m.Id);
        EXPECT_EQ(c.ids, ids);
    }
    // With the ninth claim no mission is active, so there is none to place the seven around; they
    // are then gathered from the last one backwards, 8 down to 2, and the order is part of the
    // check.
    MissionsGame g(CoinList(9));
    for (int i = 0; i < 9; ++i) g.FinishAndClaim();
    EXPECT_TRUE(g.Missions().IsSequenceCompleted());
    EXPECT_EQ(g.Missions().ActiveMission(), nullptr);
    std::vector<int> ids;
    for (const auto& m : g.Missions().GetProgressMissions()) ids.push_back(m.Id);
    EXPECT_EQ((std::vector<int>{8, 7, 6, 5, 4, 3, 2}), ids);
}

TEST(MissionsModel, TheRecheckDropsRemovedIdsAndRestartsAMissionWhoseKindChanged) {
    // Saved: 0 and 7 claimed, mission 1 running as a coin mission; the list now has no 7 and
    // makes 1 a sale.
    const std::string save =
        R"({"cur_miss":{"id":1,"type":0,"params":{"target":10.0,"current":4.0,"complete":false},"uniq_values":{"id":0,"value":0.0}},)"
        R"("seq":{"is_comp":false,"number":9,"missions":[2],"comp_missions":[0,7]},"fresh":false})";
    // Id 1 is still in the list but under another kind, so the saved mission cannot simply go on.
    const std::string list =
        R"([{"Id":0,"MissionType":"CollectCoins","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
        R"({"Id":1,"MissionType":"SellResource","ResourceType":"Wood","Parameter":6,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
        R"({"Id":2,"MissionType":"CollectCoins","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":1}}])";
    MissionsGame g(list, save);
    EXPECT_EQ(g.Active().MissionID(), 1);
    EXPECT_EQ(g.Active().MissionType(), eMissionType::SellResource);
    // The 4 coins saved for the old kind must not count as 4 pieces of wood sold.
    EXPECT_EQ(g.Active().Params().CurrentValue, 0.f);
    const auto& seq = *g.Missions().MissionsSave().Sequence;
    // 7 is no longer in the list and is dropped, while 0 stays claimed and is not offered again.
    EXPECT_EQ((std::vector<std::int32_t>{0}), seq.CompletedMissionsList);
    EXPECT_EQ((std::vector<std::int32_t>{2}), seq.MissionsList);
    // Counted again from the list; the save said 9.
    EXPECT_EQ(seq.MissionsNumber, 3);
}

TEST(MissionsModel, ALoadedMissionKeepsItsProgressAndTakesTheNewTarget) {
    const std::string save =
        R"({"cur_miss":{"id":0,"type":0,"params":{"target":10.0,"current":4.0,"complete":false},"uniq_values":{"id":0,"value":0.0}},)"
        R"("seq":{"is_comp":false,"number":2,"missions":[1],"comp_missions":[]},"fresh":false})";
    // The save holds 4 of 10, while the list now asks for 30. Progress comes from the save and the
    // target from the list, so the mission goes on at 4 of 30.
    MissionsGame g(CoinList(2, 30), save);
    EXPECT_EQ(g.Active().Params().CurrentValue, 4.f);
    EXPECT_EQ(g.Active().Params().TargetValue, 30.f);
}

TEST(MissionsModel, RefundsDoNotCountAndSeveralLevelsInOneAwardCountOnce) {
    MissionsGame g(R"([{"Id":0,"MissionType":"CollectResources","ResourceType":"Wood","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
                   R"({"Id":1,"MissionType":"LevelUpSurvivor","TargetID":0,"Parameter":50,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
                   R"({"Id":2,"MissionType":"CollectCoins","Parameter":5,"Reward":{"Type":"SoftCurrency","Amount":1}}])");
    auto& resources = g.game->Model<ResourcesModel>();
    // The last argument marks a refund: these 5 leave the mission at 0, while the 3 and 7 added
    // without it make up the 10.
    resources.AddResource(eResourceItem::Wood, 5, true);
    EXPECT_EQ(g.Active().Params().CurrentValue, 0.f);
    resources.AddResource(eResourceItem::Wood, 3, false);
    EXPECT_EQ(g.Active().Params().CurrentValue, 3.f);
    resources.AddResource(eResourceItem::Wood, 7, false);
    ASSERT_TRUE(g.Active().IsCompleted());
    // The claim starts the level mission, which the second half of the test needs as the active
    // one.
    g.Missions().ReceiveMissionReward(g.Missions().ActiveMission(), nullptr);

    Survivor* hero = g.game->Model<SurvivorsModel>().GetSurvivor(0);
    ASSERT_NE(hero, nullptr);
    // Read instead of assumed to be zero, so the check below measures the one award alone.
    const float start = g.Active().Params().CurrentValue;
    const int level = hero->Level();
    // Fifty times the experience for the next level, meant to jump several levels in a single
    // award. The assertion after it guards that premise: with just one level gained, the last
    // check would prove nothing.
    hero->AddExperience(hero->XpForNextLevel() * 50);
    ASSERT_GE(hero->Level(), level + 2);
    EXPECT_EQ(g.Active().Params().CurrentValue, start + 1);
}

TEST(MissionsModel, CountedProgressReachesTheDiskWithoutACompletion) {
    // The target of 100 is out of reach for 40 coins, so no completion can trigger the write.
    MissionsGame g(CoinList(2, 100));
    g.EarnCoins(40);
    // Long enough for the delayed save to run; the file is read afterwards.
    g.game->Advance(6.0);
    EXPECT_TRUE(g.game->SaveOnDisk("MissionsModelSave").Contains(R"("current":40)")) << g.game->SaveOnDisk("MissionsModelSave");
}

TEST(MissionsModel, AnUnknownKindNameReadsAsCoinCollecting) {
    // Set before the game is built, because the list is read, and the unknown name logged, during
    // the boot.
    testsupport::LogWatch::Expect("Bogus");
    MissionsGame g(R"([{"Id":0,"MissionType":"Bogus","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":1}},)"
                   R"({"Id":1,"MissionType":"CollectCoins","Parameter":5,"Reward":{"Type":"SoftCurrency","Amount":1}}])");
    EXPECT_EQ(g.Active().MissionType(), eMissionType::CollectCoins);
    // The mission does not just carry the coin kind, it also works as one: 10 coins complete it.
    g.EarnCoins(10);
    EXPECT_TRUE(g.Active().IsCompleted());
}

TEST(MissionsModel, AnUnreadableMissionListLeavesTheMapWithoutMissions) {
    // The expected log line names the file that could not be read, and it too comes during the
    // boot.
    testsupport::LogWatch::Expect("MissionsList_1");
    MissionsGame g("{ not a list");
    EXPECT_EQ(g.Missions().ActiveMission(), nullptr);
    // Earning with no active mission has to pass quietly: nothing is there to count the coins, and
    // none may start because of them.
    g.EarnCoins(100);
    EXPECT_EQ(g.Missions().ActiveMission(), nullptr);
}

TEST(MissionsModel, TheAnalyticsEventsCarryTheActiveMission) {
    MissionsGame g(CoinList(3));
    g.FinishAndClaim();
    // Mission 0 has been claimed, so analytics must report 1, the mission now running, and not the
    // one just finished.
    EXPECT_EQ(g.game->Model<AnalyticsModel>().GetActiveMissionId(), 1);
}

}  // namespace
