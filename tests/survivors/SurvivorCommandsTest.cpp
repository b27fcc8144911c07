/*
 * Boots a game from made-up content and saves, sends it survivor signals, and checks what follows
 * in the models, the alerts, the announcements and the files on disk. The fixture tests share one
 * starting crew and cover assigning, moving, swapping and taking off. The two tests after them
 * boot their own game, one for the console's unlock and one for buying ability levels. Expected
 * numbers follow from the rates given to SurvivorsList and the saved amounts, so changing either
 * means working them out again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorReassignSignal.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/commands/SurvivorUnlockSignal.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "tests/survivors/SurvivorsTestContent.h"
#include "tests/world/EconomyGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/ResourceAssignAlert.h"
#include "ui/alerts/ResourceUnassignAlert.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;
using namespace survivors_testing;

// Four unlocked survivors with rates 3, 3, 4 and 2; survivors 0 and 1 work at the wood.
struct SurvivorCommands : ::testing::Test {
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;
    std::vector<eResourceItem> announced;
    // Declared last so that it is destroyed first, while the game and the list its listener writes
    // to still exist.
    engine::Subscription announcements;

    void SetUp() override {
        setup.content["Json/SurvivorsList.json"] = SurvivorsList({3, 3, 4, 2});
        // The starting work is written in both saves and must agree: survivors 0 and 1 are marked
        // here as assigned to resource 1, and the wood's record below lists [0,1].
        setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 5, 1), SurvivorRecord(1, true, 1, 5, 1),
                                                          SurvivorRecord(2, true, 1, 5), SurvivorRecord(3, true, 1, 5)});
        setup.saves["ResourcesModelSave"] = R"({"raw_res":[{"assign":[0,1],"type":1,"stype":0,"amt":0,"unlock":true},)"
                                            R"({"assign":[],"type":2,"stype":0,"amt":0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})";
        game = setup.Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        // Subscribed after the start sequence, so the list holds only what a test's own signals
        // cause.
        announcements = Resources().OnResourceAssignUpdated.Subscribe([this](eResourceItem r) { announced.push_back(r); });
    }

    SurvivorsModel& Survivors() { return game->Model<SurvivorsModel>(); }
    ResourcesModel& Resources() { return game->Model<ResourcesModel>(); }
    Survivor* S(int id) { return Survivors().GetSurvivor(id); }
    RawResource* Raw(eResourceItem r) { return Resources().GetRawResource(r); }
    std::vector<int> Workers(eResourceItem r) { return Raw(r)->AssignedSurvivors(); }

    // The -1 defaults stand for "no alert". Equality compares all three fields, so comparing with
    // Shown{} checks that none was raised.
    struct Shown {
        double from = -1, to = -1;
        float at = -1;
        bool operator==(const Shown&) const = default;
    };
    // Lets googletest print a failed comparison as, for example, "6 -> 10 at 0.5".
    friend std::ostream& operator<<(std::ostream& o, const Shown& s) { return o << s.from << " -> " << s.to << " at " << s.at; }
    template <class Alert, class Request>
    Shown Alerted() {
        // The alert is looked up by its request type. One that is not found, is of another class
        // or has no data yields the default Shown.
        auto* alert = dynamic_cast<Alert*>(game->Model<AlertsModel>().Find(typeid(Request)));
        if (!alert || !alert->Data()) return {};
        return {alert->Data()->OldValue, alert->Data()->CurrentValue, alert->Data()->PositionUV};
    }
    Shown Gain() { return Alerted<ResourceAssignAlert, ResourceAssignAlertRequest>(); }
    Shown Loss() { return Alerted<ResourceUnassignAlert, ResourceUnassignAlertRequest>(); }
};

TEST_F(SurvivorCommands, AssigningAnIdleSurvivorShowsTheGainAndAnnouncesTheResource) {
    game->Signal<SurvivorAssignSignal>(S(2), Raw(eResourceItem::Wood));
    // Survivors 0 and 1 give 3 + 3 = 6, and survivor 2 adds 4, which makes 10. An alert that comes
    // alone sits at 0.5.
    EXPECT_EQ(Gain(), (Shown{6, 10, 0.5f}));
    EXPECT_EQ(Loss(), Shown{});
    EXPECT_EQ(Workers(eResourceItem::Wood), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(S(2)->AssignedResource(), eResourceItem::Wood);
    EXPECT_EQ(announced, std::vector<eResourceItem>{eResourceItem::Wood});
    EXPECT_EQ(Survivors().GetAssignedSurvivorsCount(), 3);

    // Both records reach the disk without waiting for a pause or a quit.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("SurvivorsModelSave").Contains(R"({"Id":2,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":true,"AssignedResource":1,)"));
    EXPECT_TRUE(game->SaveOnDisk("ResourcesModelSave").Contains(R"({"assign":[0,1,2],"type":1,)"));
}

TEST_F(SurvivorCommands, MovingASurvivorShowsTheGainAboveTheLossAndAnnouncesOnlyTheNewResource) {
    game->Signal<SurvivorAssignSignal>(S(0), Raw(eResourceItem::Stone));
    // Survivor 0 takes a rate of 3 along: stone goes from 0 to 3 and wood from 6 to 3. Two alerts
    // at once are spread around the middle, at 0.53 and 0.47.
    EXPECT_EQ(Gain(), (Shown{0, 3, 0.53f}));
    EXPECT_EQ(Loss(), (Shown{6, 3, 0.47f}));
    EXPECT_EQ(Workers(eResourceItem::Wood), std::vector<int>{1});
    EXPECT_EQ(Workers(eResourceItem::Stone), std::vector<int>{0});
    EXPECT_EQ(announced, std::vector<eResourceItem>{eResourceItem::Stone});
}

TEST_F(SurvivorCommands, ASwapKeepsTheSlotAndShowsAGainOrALossByTheNewRate) {
    struct Step {
        int in, out;
        std::vector<int> wood;
        Shown gain, loss;
    };
    // The steps build on each other. Wood starts with survivors 0 and 1 at 3 + 3 = 6. Survivor 3
    // for 0 makes 2 + 3 = 5, then survivor 2 for 1 makes 2 + 4 = 6. The newcomer takes the slot of
    // the one leaving, so the order in the list matters too.
    const Step steps[] = {
        {3, 0, {3, 1}, {}, {6, 5, 0.5f}},         // slower: a loss, in the first slot
        {2, 1, {3, 2}, {5, 6, 0.5f}, {6, 5, 0.5f}},  // faster: a gain (the loss is the one before)
    };
    for (const Step& s : steps) {
        game->Signal<SurvivorReassignSignal>(SurvivorReassignData{S(s.in), S(s.out)});
        EXPECT_EQ(Workers(eResourceItem::Wood), s.wood) << s.in;
        EXPECT_EQ(Gain(), s.gain) << s.in;
        // An alert keeps its data after its step, which is why the second step still finds the
        // first one's loss.
        EXPECT_EQ(Loss(), s.loss) << s.in;
        EXPECT_FALSE(S(s.out)->IsAssigned()) << "the one swapped out is idle";
        EXPECT_TRUE(S(s.in)->IsAssigned());
    }
    EXPECT_EQ(announced, (std::vector<eResourceItem>{eResourceItem::Wood, eResourceItem::Wood}));

    // Swapped in from another resource: the newcomer's old place shows its loss below.
    game->Signal<SurvivorAssignSignal>(S(1), Raw(eResourceItem::Stone));
    // Drops the two swaps and the move to stone, leaving only the next swap to be checked.
    announced.clear();
    game->Signal<SurvivorReassignSignal>(SurvivorReassignData{S(1), S(3)});
    EXPECT_EQ(Workers(eResourceItem::Wood), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Workers(eResourceItem::Stone).empty());
    // Wood held survivors 3 and 2, 2 + 4 = 6. Survivor 1 replaces 3, so it becomes 3 + 4 = 7.
    EXPECT_EQ(Gain(), (Shown{6, 7, 0.53f}));
    // Survivor 1 was the only one at the stone, so its rate falls from 3 to 0. The stone is still
    // not announced, as with a plain move.
    EXPECT_EQ(Loss(), (Shown{3, 0, 0.47f}));
    EXPECT_EQ(announced, std::vector<eResourceItem>{eResourceItem::Wood});
}

TEST_F(SurvivorCommands, TakingASurvivorOffShowsTheLossAndARefusedRequestChangesNothing) {
    // Each of the three refusals below must log its own line; if one were dropped silently, the
    // test would fail at its end.
    testsupport::ExpectLog(R"(SURVIVORS :: only a survivor that works at a raw resource can be taken off it)");
    testsupport::ExpectLog(R"(SURVIVORS :: a swap needs a survivor to assign and one that works at a raw resource)");
    testsupport::ExpectLog(R"(SURVIVORS :: an assignment without a survivor or a resource does nothing)");
    game->Signal<SurvivorUnassignSignal>(S(1));
    // Wood drops from 3 + 3 = 6 to 3. With no gain beside it, the loss sits in the middle.
    EXPECT_EQ(Loss(), (Shown{6, 3, 0.5f}));
    EXPECT_EQ(Workers(eResourceItem::Wood), std::vector<int>{0});
    EXPECT_FALSE(S(1)->IsAssigned());
    EXPECT_EQ(S(1)->AssignedResource(), eResourceItem::Undefined);

    // The valid removal above may have announced the wood; from here on nothing may be announced.
    announced.clear();
    game->Signal<SurvivorUnassignSignal>(S(1));  // idle already
    game->Signal<SurvivorReassignSignal>(SurvivorReassignData{S(2), S(3)});  // 3 works nowhere
    game->Signal<SurvivorAssignSignal>(nullptr, Raw(eResourceItem::Wood));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Workers(eResourceItem::Wood), std::vector<int>{0});
}

// The console's unlock frees a tied-up survivor at once: no dialog, no spawn lock, and written.
TEST(SurvivorDebugUnlock, TheConsoleFreesALockedSurvivorAtOnce) {
    testsupport::AllowLog("SURVIVORS :: the castaway .* which is not configured; it is left out");
    EconomyGame setup;
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({3, 3, 4, 2, 5});
    // Survivors 0 to 3 start unlocked and 4 locked, so the unlocked count must go from 4 to 5.
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true), SurvivorRecord(1, true), SurvivorRecord(2, true),
                                                      SurvivorRecord(3, true), SurvivorRecord(4, false)});
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& survivors = game->Model<SurvivorsModel>();
    auto& console = game->Model<DebugConsole>();
    ASSERT_FALSE(survivors.GetSurvivor(4)->IsUnlocked());
    EXPECT_TRUE(console.Run("unlock_survivor 4")) << console.LastAnswer();
    EXPECT_TRUE(survivors.GetSurvivor(4)->IsUnlocked());
    EXPECT_FALSE(survivors.GetSurvivor(4)->IsSpawnLocked()) << "no dialog to wait for";
    EXPECT_EQ(survivors.GetUnlockedSurvivorsCount(), 5);
    EXPECT_EQ(console.LastAnswer(), "survivor 4 unlocked");
    // A repeated unlock gets a different answer and must not raise the count again.
    console.Run("unlock_survivor 4");
    EXPECT_EQ(console.LastAnswer(), "survivor 4 is free already");
    EXPECT_EQ(survivors.GetUnlockedSurvivorsCount(), 5);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("SurvivorsModelSave").Contains(R"({"Id":4,"State":2)")) << game->SaveOnDisk("SurvivorsModelSave");
}

TEST(SurvivorAbilityPurchase, CoinsPayForTheLevelBothAreSavedAndEveryFifthLevelIsReported) {
    EconomyGame setup;
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1});
    // Capacity at 8: level 9 costs 10 x 2^9 = 5120, level 10 10240, level 11 20480, level 12 40960.
    setup.saves["SurvivorsModelSave"] = SurvivorsSave(
        {R"({"Id":0,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[{"Type":0,"Level":2},{"Type":1,"Level":8},{"Type":2,"Level":2}]})"});
    // Storage item 1 is the soft currency that pays for the upgrades. 40000 covers three of them
    // but not a fourth.
    setup.saves["StorageModelSave"] = R"({"stor":{"1":40000},"fresh":false})";
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& survivors = game->Model<SurvivorsModel>();
    auto& storage = game->Model<StorageModel>();
    Survivor* s = survivors.GetSurvivor(0);
    int upgraded = 0;
    // The subscription is kept in a variable for the rest of the test. It comes after the counter,
    // so it is destroyed before the counter its listener refers to.
    auto sub = survivors.OnSurvivorAbilityUpgraded.Subscribe([&] { ++upgraded; });

    // Three purchases take the capacity from 8 through 9 and 10 to 11, passing one multiple of
    // five.
    for (int i = 0; i < 3; ++i) game->Signal<SurvivorUpgradeAbilitySignal>(s, eSurvivorAbility::ResourceCapacity);
    EXPECT_EQ(s->GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 11);
    // The three prices add up to 35840, which leaves 4160 coins, the amount looked for in the
    // storage save below.
    EXPECT_EQ(storage.Count(eStorageItem::Soft), 40000 - 5120 - 10240 - 20480);
    EXPECT_EQ(s->CurrentLevelXp(), 30) << "10 experience per upgrade";
    // Too few coins: nothing changes.
    game->Signal<SurvivorUpgradeAbilitySignal>(s, eSurvivorAbility::ResourceCapacity);
    // Level 12 costs 40960 and only 4160 is left, so the level stays at 11 and the upgrade event
    // does not fire a fourth time.
    EXPECT_EQ(s->GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 11);
    EXPECT_EQ(upgraded, 3);

    game->Advance(0.6);
    // Type 1 is the capacity, the ability that was saved at level 8 above.
    EXPECT_TRUE(game->SaveOnDisk("SurvivorsModelSave").Contains(R"({"Type":1,"Level":11})")) << game->SaveOnDisk("SurvivorsModelSave");
    EXPECT_TRUE(game->SaveOnDisk("StorageModelSave").Contains(R"("1":4160)")) << game->SaveOnDisk("StorageModelSave");

    std::vector<std::string> reported;
    // The analytics file holds one event per line, so lines naming survivor_upgrades can be picked
    // out and counted.
    std::ifstream in(game->DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (line.find("survivor_upgrades") != std::string::npos) reported.push_back(line);
    // Levels 9, 10 and 11 were bought, and only 10 is a multiple of five. The assertion also stops
    // the test before reported[0] is read from an empty list.
    ASSERT_EQ(reported.size(), 1u) << "level 10 only";
    EXPECT_NE(reported[0].find(R"(["level_id",10])"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find(R"(["upgrades_type","ResourceCapacity"])"), std::string::npos) << reported[0];
}

}  // namespace
}  // namespace campfire
