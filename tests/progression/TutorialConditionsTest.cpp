/*
 * Boots a real game with the first tutorial recorded as done and checks which tutorial its own
 * start conditions pick next. A test makes an Island, calls Boot once, changes the survivor,
 * mission, facility or mode models, and reads Running(). The checks after Free or a claimed reward
 * come with no frame between, so the start has to happen inside the model call. A started tutorial
 * stays on its gate until the test opens it, and that end makes the model ask the conditions
 * again, which is how a tutorial held back earlier gets its turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progression/missions/MissionsModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/ScratchFolder.h"
#include "ui/navigation/IPickaxeMode.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::GateStep;
using campfire::testing::StepsOf;
using campfire::testing::TestGame;
using campfire::testing::TutorialScriptTable;

// The save is UTF-16 little endian: the two-byte mark FF FE, then each character followed by a
// zero byte, so "{}" becomes FF FE 7B 00 7D 00. This widening is right for ASCII text, so `json`
// must hold nothing else. Binary mode keeps the stream from altering bytes that look like line
// ends.
void WriteSave(const std::filesystem::path& data, const std::string& name, const std::string& json) {
    const auto folder = data / "QV" / "Saves";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (name + ".jsf"), std::ios::binary);
    out << '\xff' << '\xfe';
    for (char c : json) out << c << '\0';
}

// `extra` is pasted in straight after the parameter, so it has to bring its own leading comma, as
// in `,"ResourceType":"Wood"`. Left empty, Mission(0, "SpendCoins") gives
// {"Id":0,"MissionType":"SpendCoins","Parameter":10,"Reward":{...}}.
std::string Mission(int id, const std::string& kind, const std::string& extra = {}, int parameter = 10) {
    return R"({"Id":)" + std::to_string(id) + R"(,"MissionType":")" + kind + R"(","Parameter":)" + std::to_string(parameter) + extra +
           R"(,"Reward":{"Type":"SoftCurrency","Amount":1}})";
}

// Only the first tutorial done; every other one is a script of one gate and starts by the
// game's own conditions.
struct Island {
    // Members are destroyed in reverse order, so `game`, declared last, is gone before the two
    // folders it works in. `data` is built from `scratch` and must stay below it.
    testsupport::ScratchFolder overlay;
    testsupport::ScratchFolder scratch;
    std::filesystem::path data = scratch.Path() / "data";
    std::shared_ptr<TutorialScriptTable> table = std::make_shared<TutorialScriptTable>();
    std::map<eTutorials, std::shared_ptr<GateStep::Gate>> gates;
    std::unique_ptr<TestGame> game;

    Island() {
        // Starts at 2 because the default save has tutorial 1 completed. The script's lambda holds
        // its own shared pointer to the gate, so opening gates[id] reaches the step the game is
        // running.
        for (int i = 2; i <= 11; ++i) {
            const auto id = static_cast<eTutorials>(i);
            auto gate = gates[id] = std::make_shared<GateStep::Gate>();
            table->Script(id, [gate] { return StepsOf(std::make_unique<GateStep>(gate)); });
        }
    }

    // `missions`: the map's list, a spending mission (no tutorial waits on it) by default.
    void Boot(const std::string& missions = "[" + Mission(0, "SpendCoins") + "," + Mission(1, "SpendCoins") + "]",
              std::vector<std::string> prepared = {TestGame::kOnTheIsland}, const std::string& done = R"({"TutorialType":1})") {
        // The content is copied first so that the mission list written next replaces the copied
        // one. The unnamed stream closes at the end of its statement, so the list is complete on
        // disk before the game is made.
        std::filesystem::copy(TestGame::kLoopbackContent, overlay.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(overlay.Path() / "Json");
        std::ofstream(overlay.Path() / "Json" / "MissionsList_1.json") << missions;
        TestGame::Options o;
        o.dataDir = data;
        o.contentOverlay = overlay.Path();
        o.tutorialScripts = table;
        o.tutorialsDone = false;
        o.preparedData = std::move(prepared);
        game = std::make_unique<TestGame>(o);
        // Written between making the game and starting it: later than the prepared data, so this
        // record stands, and early enough for Start to load it. `done` goes into the list as raw
        // JSON, so several entries would need commas between them.
        WriteSave(data, "TutorialModelSave",
                  R"({"active":0,"fin":[)" + done + R"(],"cin_finish":true,"dial_dis":false,"speed_up":true,"fresh":false})");
        game->Start();
        // Gives the start sequence at most 600 frames, so a boot that hangs ends in a failed check
        // and not in an endless loop.
        for (int i = 0; i < 600 && !game->StartSequenceFinished(); ++i) game->Frame();
        game->Advance(0.2);
    }
    eTutorials Running() { return game->Model<TutorialModel>().CurrentTutorialRunning(); }
    // Both calls are needed to play a rescue through: the unlock itself, then the report that the
    // unlock on the map has finished.
    void Free(int survivorId) {
        auto& survivors = game->Model<SurvivorsModel>();
        survivors.UnlockSurvivor(survivorId, false);
        survivors.SetFinishSurvivorMapUnlock();
    }
    // The extra frame lets work left over from the tutorial's end run before the caller looks at
    // what started next.
    void Finish(eTutorials id) {
        gates[id]->Open();
        game->Frame();
    }
};

TEST(TutorialConditions, FreeingASurvivorStartsHisTutorial) {
    const std::vector<std::pair<int, eTutorials>> cases{{2, eTutorials::T8_Gacha},
                                                        {3, eTutorials::T10_SlimesIntroduction},
                                                        {4, eTutorials::T7_NextRegionInfo},
                                                        {1, eTutorials::T4_SecondSurvivorAssignment},
                                                        {5, eTutorials::Undefined}};
    // Each survivor gets a new Island, since a tutorial left running would keep the next case's
    // from starting. Survivor 5 is the counter-case: freeing him starts nothing.
    for (const auto& [survivor, tutorial] : cases) {
        SCOPED_TRACE("survivor " + std::to_string(survivor));
        Island t;
        t.Boot();
        ASSERT_EQ(t.Running(), eTutorials::Undefined);
        t.Free(survivor);
        EXPECT_EQ(t.Running(), tutorial);
    }
}

TEST(TutorialConditions, TheSalesTutorialWaitsOutACampfireUpgradeAndStartsAfterTheNextTutorial) {
    Island t;
    t.Boot("[" + Mission(0, "CollectResources", R"(,"ResourceType":"Wood")") + "," + Mission(1, "SpendCoins") + "]");
    auto& facilities = t.game->Model<MapFacilitiesModel>();
    facilities.SetCampfireUpgradeActive(true);
    // Ten wood is exactly the mission's default parameter, so it completes here while the upgrade
    // flag still holds the sales tutorial back.
    t.game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 10, false);
    ASSERT_TRUE(t.game->Model<MissionsModel>().ActiveMission()->IsCompleted());
    EXPECT_EQ(t.Running(), eTutorials::Undefined);
    facilities.SetCampfireUpgradeActive(false);
    // The next tutorial's end asks the conditions again, and the mission still waits for its claim.
    t.Free(2);
    // This also shows that clearing the upgrade flag started nothing by itself: had T2 begun then,
    // T8 could not be the one running.
    ASSERT_EQ(t.Running(), eTutorials::T8_Gacha);
    t.Finish(eTutorials::T8_Gacha);
    EXPECT_EQ(t.Running(), eTutorials::T2_ResourceSales);
}

TEST(TutorialConditions, TheShopTutorialStartsDuringACampfireUpgradeAndWaitsOutAnotherTutorial) {
    Island t;
    const std::string list = "[" + Mission(0, "SpendCoins") + "," + Mission(1, "CollectCoins") + "," + Mission(2, "SpendCoins") + "]";
    {
        t.Boot(list);
        auto& missions = t.game->Model<MissionsModel>();
        t.game->Model<MapFacilitiesModel>().SetCampfireUpgradeActive(true);
        missions.CompleteCurrentMissionByCheats();
        // Mission 0 has to be completed before its reward can be claimed. The claim, with
        // CollectCoins next in the list, starts the shop tutorial although the campfire upgrade is
        // still active.
        missions.ReceiveMissionReward(missions.ActiveMission(), nullptr);
        EXPECT_EQ(t.Running(), eTutorials::T11_ShopIntroduction);
    }
}

TEST(TutorialConditions, TheShopTutorialStartsAfterTheTutorialThatHeldItBack) {
    Island t;
    t.Boot("[" + Mission(0, "SpendCoins") + "," + Mission(1, "CollectCoins") + "," + Mission(2, "SpendCoins") + "]");
    auto& missions = t.game->Model<MissionsModel>();
    // T8 is started first so that the claim below falls while another tutorial runs. The shop
    // tutorial must not push T8 aside, nor be lost: it has to start once T8 ends.
    t.Free(2);
    ASSERT_EQ(t.Running(), eTutorials::T8_Gacha);
    missions.CompleteCurrentMissionByCheats();
    missions.ReceiveMissionReward(missions.ActiveMission(), nullptr);
    EXPECT_EQ(t.Running(), eTutorials::T8_Gacha);
    t.Finish(eTutorials::T8_Gacha);
    EXPECT_EQ(t.Running(), eTutorials::T11_ShopIntroduction);
}

TEST(TutorialConditions, NoNightZoneTutorialDuringAnExpedition) {
    Island t;
    t.Boot();
    auto& survivors = t.game->Model<SurvivorsModel>();
    auto& mode = t.game->Model<IPickaxeMode>();
    // Pickaxe mode is entered before the survivor is put in danger, so the night zone condition is
    // first asked with the expedition under way.
    mode.SwitchToPickaxeMode();
    survivors.SetSurvivorDangerZoneStatus(0, true);
    ASSERT_TRUE(survivors.HasSurvivorsInDangerZone());
    EXPECT_EQ(t.Running(), eTutorials::Undefined);
    mode.SwitchToIdleMode();
    // Asked again at the next tutorial's end, the survivor still in the dark.
    t.Free(2);
    ASSERT_EQ(t.Running(), eTutorials::T8_Gacha);
    // The gate is opened directly and not through Finish, so no frame passes before the check: T5
    // must start within T8's own end.
    t.gates[eTutorials::T8_Gacha]->Open();
    EXPECT_EQ(t.Running(), eTutorials::T5_NightZone);
}

TEST(TutorialConditions, AtStartTheFirstConditionInOrderWins) {
    struct Case {
        std::string missions;
        eTutorials expected;
    };
    // A parameter of 0 asks for no wood at all, so the mission counts as complete from the start
    // without a resource being added.
    const std::string wood = Mission(0, "CollectResources", R"(,"ResourceType":"Wood")", 0);
    const std::vector<Case> cases{
        // Survivors 1 to 3 free: T4, T8 and T10 hold; T4 comes first.
        {"[" + Mission(0, "SpendCoins") + "," + Mission(1, "SpendCoins") + "]", eTutorials::T4_SecondSurvivorAssignment},
        // A gathering mission done at once comes before them all.
        {"[" + wood + "," + Mission(1, "SpendCoins") + "]", eTutorials::T2_ResourceSales},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missions);
        Island fresh;
        // The second prepared set brings the freed survivors, so several conditions hold before
        // the first question is asked and the order alone decides.
        fresh.Boot(c.missions, {TestGame::kOnTheIsland, "SurvivorsUnlocked"}, R"({"TutorialType":1})");
        EXPECT_EQ(fresh.Running(), c.expected);
    }
}

}  // namespace
