/*
 * Checks how the tutorial model starts, ends, restarts and records tutorials, and how it holds the
 * game's saves meanwhile. The fixture keeps one data folder for the whole test, writes a tutorial
 * record into it and boots a game that loads it; a second game on the same folder plays the part
 * of a relaunch. Scripts gives each tutorial a gate to end it and, after the first, a switch for
 * its start condition, so the tests decide when the model moves on. A start blocks saving and an
 * end releases it, so many checks compare the models in memory with the files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/settings/GameSettingsModel.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "progression/tutorial/ATutorial.h"
#include "engine/scene/SceneObject.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "tests/harness/TestGame.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowShadingStep.h"
#include "progression/tutorial/steps/ShowPointerStep.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "shop/offline/TutorialOfflineProgress.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::CallStep;
using campfire::testing::FixedHelper;
using campfire::testing::GateStep;
using campfire::testing::StepsOf;
using campfire::testing::TestGame;
using campfire::testing::TutorialScriptTable;

// Both arguments are pasted in as raw JSON: `active` is a bare number and `completed` the inside
// of the list, as Completed() builds it. An empty string gives "fin":[], a record with nothing
// done.
std::string SaveOf(const std::string& active, const std::string& completed) {
    return R"({"active":)" + active + R"(,"fin":[)" + completed + R"(],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
}

// Puts a comma before each entry but the first, so {1, 2} gives
// {"TutorialType":1},{"TutorialType":2} and an empty list gives an empty string.
std::string Completed(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ",") + std::string(R"({"TutorialType":)") + std::to_string(id) + "}";
    return out;
}

// Writes UTF-16 little endian with its byte order mark, widening each character with a zero byte.
// That holds for ASCII only, which the records built here are. An existing file of that name is
// replaced.
void WriteSave(const std::filesystem::path& data, const std::string& name, const std::string& json) {
    const auto folder = data / "QV" / "Saves";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (name + ".jsf"), std::ios::binary);
    out << '\xff' << '\xfe';
    for (char c : json) out << c << '\0';
}

// Every tutorial has a script of one gate; every start condition can be told to hold.
struct Scripts {
    // The table is shared with the games made from it, so assigning a new Scripts to the fixture
    // gives the next game closed gates and false conditions without pulling the table from under
    // an older one.
    std::shared_ptr<TutorialScriptTable> table = std::make_shared<TutorialScriptTable>();
    std::map<eTutorials, std::shared_ptr<GateStep::Gate>> gates;
    std::map<eTutorials, std::shared_ptr<bool>> canStart;

    Scripts() {
        for (int i = 1; i <= 11; ++i) {
            const auto id = static_cast<eTutorials>(i);
            auto gate = gates[id] = std::make_shared<GateStep::Gate>();
            table->Script(id, [gate] { return StepsOf(std::make_unique<GateStep>(gate)); });
            // The first tutorial gets no switch, as the model starts it without being told that a
            // condition holds. canStart therefore has no entry for it, and looking one up there
            // would give a null pointer.
            if (i == 1) continue;
            // The helper shares this flag with the test, so setting it while the game runs changes
            // the answer the next time the model asks.
            auto can = canStart[id] = std::make_shared<bool>(false);
            table->Helper(id, [can] { return std::make_unique<FixedHelper>(can); });
        }
    }
};

struct Tutorials : ::testing::Test {
    // Lives as long as the test, so games made one after another find the files the earlier one
    // left. `data` is derived from it and has to be declared after it.
    testsupport::ScratchFolder scratch;
    std::filesystem::path data = scratch.Path() / "data";
    Scripts scripts;

    std::unique_ptr<TestGame> Boot(const std::string& tutorialSave, std::function<void(GameBindings&)> configure = {}) {
        TestGame::Options o;
        o.dataDir = data;
        o.tutorialScripts = scripts.table;
        o.configure = std::move(configure);
        o.tutorialsDone = false;
        o.preparedData = {TestGame::kOnTheIsland};
        // The prepared save is copied as the game is made; this record is laid over it.
        auto game = std::make_unique<TestGame>(o);
        // Writing before Start() matters: the model loads its record during the start, and a later
        // write would not be seen.
        WriteSave(data, "TutorialModelSave", tutorialSave);
        game->Start();
        // The limit is counted in unscaled time, so a tutorial that changes the time scale during
        // the start cannot stretch it.
        const double until = game->Game().Runtime().Time().UnscaledTime() + 10.0;
        while (!game->StartSequenceFinished() && game->Game().Runtime().Time().UnscaledTime() < until) game->Frame();
        game->Advance(0.5);
        return game;
    }
};

// The test's log of what the model does, each entry with what the disk and the lock say then.
std::vector<std::string>* gLog = nullptr;
// Must be set whenever gLog is, since the logging code calls it without a check and an empty
// std::function throws when called.
std::function<std::string()> gState;

// The offline progress as the model asks it, its asks logged.
class LoggedOfflineProgress : public ITutorialOfflineProgress {
public:
    // Built from the game's own injector, so the wrapped object works on the same models as it
    // would unwrapped and the test watches real behaviour.
    explicit LoggedOfflineProgress(engine::di::Injector& injector) : _real(injector) {}
    void SaveLastExitDateTime() override {
        // The real save runs first, so the entry describes the state just after it. With no log
        // set, the call is simply passed on.
        _real.SaveLastExitDateTime();
        if (gLog) gLog->push_back("exit time" + gState());
    }
    bool IsOfflinePopupShowing() const override { return _real.IsOfflinePopupShowing(); }

private:
    TutorialOfflineProgress _real;
};

// A tutorial's start stamps the exit time, writes every cached record and then holds the
// writes; its end lets them go, writes them all with its one completion, forgets the analytics
// index, and only then says so; the next tutorial whose condition holds starts after that.
TEST_F(Tutorials, StartAndEndWriteAndLockTheSavesInTheirOrder) {
    std::vector<std::string> log;
    gLog = &log;
    // Stays null until Boot has returned the game. Entries logged before that read "booting",
    // because there is no game yet to ask about its state.
    TestGame* running = nullptr;
    std::string storageBefore;
    // Captures the test's locals by reference, so later changes to `running` and `storageBefore`
    // show in later entries. It must not be called once the test has returned.
    gState = [&] {
        if (!running) return std::string(" | booting");
        auto& tutorials = running->Model<TutorialModel>();
        const auto record = running->SaveOnDisk("TutorialModelSave");
        std::string out = " | active ?";
        // The comma after the number makes the match exact: without it, "active":1 would also be
        // found in "active":11. If none of the three fits, the question mark stays and the
        // comparison fails visibly.
        for (const char* id : {"0", "1", "2"})
            if (record.Contains(R"("active":)" + std::string(id) + ",")) out = std::string(" | active ") + id;
        // Matches the whole list with both brackets, so a second completion of T1, or one of
        // another tutorial, would not pass as "done once".
        if (record.Contains(R"("fin":[{"TutorialType":1}],)")) out += ", T1 done once";
        else out += record.Contains(R"("fin":[],)") ? ", none done" : ", ?";
        // Any difference from the text taken before the coins were added means the storage record
        // has been written since.
        out += running->SaveOnDisk("StorageModelSave").Text() == storageBefore ? "" : ", storage written";
        out += running->Model<LocalSaveManagerService>().IsSaveBlocked() ? " | held" : " | open";
        // Two questions pin the index down: 0 is bigger than the last step and -1 is not, which
        // together leave -1.
        out += tutorials.IsBiggerThanLastAnalyticsStep(0) && !tutorials.IsBiggerThanLastAnalyticsStep(-1) ? " | index -1" : "";
        out += tutorials.IsAnyTutorialRunning() ? " | running " + std::to_string(static_cast<int>(tutorials.CurrentTutorialRunning())) : "";
        return out;
    };
    auto game = Boot(SaveOf("0", ""), [](GameBindings& b) { b.Model<ITutorialOfflineProgress, LoggedOfflineProgress>(); });
    auto& tutorials = game->Model<TutorialModel>();
    auto& progress = game->Model<ITutorialProgress>();
    // One start during boot gives one entry. The start of T1 stamped the exit time while the game
    // was still being set up.
    ASSERT_EQ(log, (std::vector<std::string>{"exit time | booting"}));
    ASSERT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::T1_SurvivorsAssignment) << "the first start runs T1";
    EXPECT_TRUE(tutorials.IsTutorialActive(eTutorials::T1_SurvivorsAssignment));
    EXPECT_FALSE(tutorials.IsTutorialActive(eTutorials::T2_ResourceSales));
    EXPECT_TRUE(progress.IsAnyTutorialRunning());
    EXPECT_TRUE(progress.IsTutorialActive(eTutorials::T1_SurvivorsAssignment));
    EXPECT_EQ(tutorials.CurrentTutorial()->CurrentStepIndex(), 1) << "the first step runs as index 1";
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"("active":1,)")) << "written as it started";
    EXPECT_TRUE(game->Model<LocalSaveManagerService>().IsSaveBlocked());
    log.clear();

    // While it runs nothing reaches the disk.
    running = game.get();
    auto& storage = game->Model<StorageModel>();
    storageBefore = game->SaveOnDisk("StorageModelSave").Text();
    // Changes a record while the saves are held. The second of play that follows would show a
    // write slipping through, and the same coins later prove that the tutorial's end writes what
    // was kept back.
    storage.Add(eStorageItem::Soft, 1234);
    game->Advance(1.0);
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave").Text(), storageBefore);

    auto completed = tutorials.OnTutorialCompleted.Subscribe(
        [&](eTutorials t) { log.push_back("completed " + std::to_string(static_cast<int>(t)) + gState()); });
    auto started = tutorials.OnTutorialStarted.Subscribe(
        [&](eTutorials t) { log.push_back("started " + std::to_string(static_cast<int>(t)) + gState()); });
    *scripts.canStart[eTutorials::T2_ResourceSales] = true;
    // The whole handover happens inside this call: T1 ends, is recorded and announced, and T2
    // starts. No frame is advanced before the log is compared.
    scripts.gates[eTutorials::T1_SurvivorsAssignment]->Open();
    // Read in order: at T1's completion its record is on disk, the saves are open and nothing
    // runs. At the exit time stamp T2 already counts as running, but the disk still says active 1.
    // When T2's start is announced, the disk says active 2 and the saves are held again.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "completed 1 | active 1, T1 done once, storage written | open | index -1",
                       "exit time | active 1, T1 done once, storage written | open | index -1 | running 2",
                       "started 2 | active 2, T1 done once, storage written | held | index -1 | running 2",
                   }));
    EXPECT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::T2_ResourceSales);
    EXPECT_EQ(scripts.table->Started(eTutorials::T1_SurvivorsAssignment), 1);
    // Cleared while the game still lives, so an exit time saved as it shuts down is not logged
    // through state that is going away.
    gLog = nullptr;
    gState = {};
}

// Which tutorial a launch restarts from its first step after a game closed during it.
TEST_F(Tutorials, ALaunchRestartsTheInterruptedTutorialUnlessItWaitsForItsSituation) {
    struct Case {
        int last;
        std::vector<int> done;
        eTutorials runs;
    };
    // Each tutorial interrupted with the ones before it done: it runs again, but the night zone
    // and the first fight wait for their situation (a survivor in the dark, a battle).
    std::vector<Case> cases;
    // Builds one case for each tutorial. For example, last = 3 comes with 1 and 2 done and expects
    // T3 to run again, while last = 5 comes with 1 to 4 done and expects nothing.
    for (int last = 1; last <= 11; ++last) {
        std::vector<int> before;
        for (int id = 1; id < last; ++id) before.push_back(id);
        cases.push_back({last, before, last == 5 || last == 6 ? eTutorials::Undefined : static_cast<eTutorials>(last)});
    }
    cases.push_back({3, {1, 2, 3}, eTutorials::Undefined});  // completed: nothing
    cases.push_back({0, {}, eTutorials::T1_SurvivorsAssignment});
    for (const Case& c : cases) {
        // The previous game went out of scope at the end of the last pass, so its folder can be
        // removed. Without that, its saves would leak into the next case.
        std::filesystem::remove_all(data);
        scripts = Scripts{};
        auto game = Boot(SaveOf(std::to_string(c.last), Completed(c.done)));
        auto& tutorials = game->Model<TutorialModel>();
        EXPECT_EQ(tutorials.CurrentTutorialRunning(), c.runs) << "last active " << c.last;
        if (c.runs != eTutorials::Undefined) {
            EXPECT_EQ(tutorials.CurrentTutorial()->CurrentStepIndex(), 1) << c.last;
        }
        // Nothing may be offered in either situation: while a tutorial runs no other may start,
        // and when none runs all the switches are still false.
        EXPECT_EQ(tutorials.GetNextTutorialToStart(), eTutorials::Undefined) << "no condition holds";
        EXPECT_EQ(game->Model<LocalSaveManagerService>().IsSaveBlocked(), c.runs != eTutorials::Undefined) << c.last;
    }
}

TEST_F(Tutorials, OnlyTheFirstConditionThatHoldsStartsItsTutorial) {
    *scripts.canStart[eTutorials::T4_SecondSurvivorAssignment] = true;
    *scripts.canStart[eTutorials::T9_RefineryIntroduction] = true;
    // T3 is both the last active and completed, so the launch has nothing to restart and goes to
    // the conditions. T4 and T9 both hold; T4 goes first and T9 has to wait for its end.
    auto game = Boot(SaveOf("3", Completed({1, 2, 3})));
    auto& tutorials = game->Model<TutorialModel>();
    EXPECT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::T4_SecondSurvivorAssignment);
    EXPECT_EQ(tutorials.GetNextTutorialToStart(), eTutorials::Undefined) << "none may start while one runs";
    scripts.gates[eTutorials::T4_SecondSurvivorAssignment]->Open();
    EXPECT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::T9_RefineryIntroduction);
}

// The cheats: the auto tutorial alone, or all with the running one ended and the game given back.
TEST_F(Tutorials, CompletingByCheatsMarksWhatItShouldAndGivesTheGameBack) {
    // The record names T2 as last active but has nothing completed, and the launch still runs T1,
    // not T2.
    auto game = Boot(SaveOf("2", Completed({})));  // T1 runs (auto first)
    auto& tutorials = game->Model<TutorialModel>();
    ASSERT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::T1_SurvivorsAssignment);
    int cheats = 0;
    auto heardCheats = tutorials.OnCompleteTutorialsByCheats.Subscribe([&] { ++cheats; });

    // With true, the running tutorial is neither completed nor stopped, and the cheat event stays
    // silent.
    tutorials.CompleteAllTutorials(true);
    EXPECT_FALSE(tutorials.IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment)) << "the running one is left";
    EXPECT_TRUE(tutorials.IsAnyTutorialRunning());
    EXPECT_EQ(cheats, 0);

    // The running tutorial has walled the game in.
    game->Model<GameSettingsModel>().PauseGame(true);
    game->Model<UiOverlayInputBlockerController>().Block();
    // Pause, input block, shading and pointer are all set by hand, as the one-gate script sets
    // none of them. Ending the tutorial must undo each one, or the player would be left with a
    // frozen or blocked game.
    game->Model<TutorialUtilsModel>().ShowShading(true, true);
    game->Model<TutorialUtilsModel>().ShowPointer({10, 10, 0}, true, false, false);
    tutorials.CompleteCurrentActiveTutorial();
    EXPECT_FALSE(tutorials.IsAnyTutorialRunning());
    EXPECT_TRUE(tutorials.IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment));
    EXPECT_FALSE(game->Model<LocalSaveManagerService>().IsSaveBlocked());
    EXPECT_FLOAT_EQ(game->Game().Runtime().Time().TimeScale(), 1.f);
    EXPECT_FALSE(game->Model<UiOverlayInputBlockerController>().IsUiBlocked());
    EXPECT_FALSE(game->Model<TutorialUtilsModel>().Pointer()->Object().ActiveSelf());
    // The pointer has to be gone at once, while the shading is given 0.3 s before it must be
    // inactive.
    game->Advance(0.3);
    EXPECT_FALSE(game->Model<TutorialUtilsModel>().Shading()->Object().ActiveSelf());
    EXPECT_EQ(tutorials.CurrentTutorialRunning(), eTutorials::Undefined) << "no condition holds for the next one";

    // With false, the remaining tutorials are marked too, and listeners hear of it once, not once
    // for each tutorial.
    tutorials.CompleteAllTutorials(false);
    EXPECT_TRUE(tutorials.IsAllTutorialsCompleted());
    EXPECT_EQ(cheats, 1);
    // The write is not expected at once, so the game plays on before the disk is read. The closing
    // bracket in the pattern shows that tutorial 11 is the last entry of the list.
    game->Advance(0.7);
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"({"TutorialType":11}])")) << "the cheat's completions are saved";
}

// A game killed during a tutorial comes back as the tutorial found it, and runs it again.
TEST_F(Tutorials, AGameKilledDuringATutorialComesBackToItsStart) {
    double coinsAtStart = 0;
    {
        auto game = Boot(SaveOf("0", ""));
        ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T1_SurvivorsAssignment));
        auto& storage = game->Model<StorageModel>();
        coinsAtStart = storage.Count(eStorageItem::Soft);
        // These coins exist only in memory, because T1 holds the saves. The count after the
        // relaunch must therefore be the one taken a line earlier, without the 500.
        storage.Add(eStorageItem::Soft, 500);
        game->Advance(1.0);
    }  // gone without the tutorial's end: its quit writes nothing either
    scripts = Scripts{};
    TestGame::Options o;
    o.dataDir = data;
    o.tutorialScripts = scripts.table;
    o.tutorialsDone = false;
    // Goes past the fixture's Boot, which would lay the prepared data and a new tutorial record
    // over the files. The point is to load what the killed game left behind.
    auto again = TestGame::Boot(std::move(o));
    again->Advance(0.5);
    EXPECT_DOUBLE_EQ(again->Model<StorageModel>().Count(eStorageItem::Soft), coinsAtStart);
    EXPECT_TRUE(again->Model<TutorialModel>().IsTutorialActive(eTutorials::T1_SurvivorsAssignment)) << "from its first step";
    EXPECT_EQ(again->Model<TutorialModel>().CurrentTutorial()->CurrentStepIndex(), 1);
}

// Each step index is reported once over restarts; a completion starts the count again.
TEST_F(Tutorials, AnalyticsStepsAreReportedOnceEach) {
    auto gate = std::make_shared<GateStep::Gate>();
    // Replaces the gate script for T1. Two reports come before the gate and one after it, so a
    // game closed at the gate has reported 0 and 1 but not 2. The gate is shared by both games and
    // stays closed until the second.
    scripts.table->Script(eTutorials::T1_SurvivorsAssignment, [gate] {
        return StepsOf(std::make_unique<AnalyticsStep>(1, 0), std::make_unique<AnalyticsStep>(1, 1), std::make_unique<GateStep>(gate),
                       std::make_unique<AnalyticsStep>(1, 2));
    });
    auto reports = [&] {
        std::vector<std::string> out;
        // Opened anew on each call, so it sees lines added since the last one. If the file does
        // not exist, the loop does not run and the list is empty.
        std::ifstream in(data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (line.find(R"("tutorial")") != std::string::npos) {
                const auto at = line.find(R"(["step_id",)");
                // The search text is 11 characters long, so the value starts at `at + 11` and runs
                // to the next bracket. For ["step_id",0] the bracket is at `at + 12`, which leaves
                // one character, "0".
                out.push_back(line.substr(at + 11, line.find(']', at) - at - 11));
            }
        return out;
    };
    {
        auto game = Boot(SaveOf("0", ""));
        EXPECT_EQ(reports(), (std::vector<std::string>{"0", "1"}));
    }
    {
        TestGame::Options o;
        o.dataDir = data;
        o.tutorialScripts = scripts.table;
        o.tutorialsDone = false;
        auto again = TestGame::Boot(std::move(o));
        again->Advance(0.5);
        // The relaunched tutorial passes steps 0 and 1 again. They stay unreported because the
        // last reported index was saved and neither is bigger than it.
        EXPECT_EQ(reports(), (std::vector<std::string>{"0", "1"})) << "the restart reports nothing twice";
        gate->Open();
        EXPECT_EQ(reports(), (std::vector<std::string>{"0", "1", "2"}));
        EXPECT_TRUE(again->Model<TutorialModel>().IsBiggerThanLastAnalyticsStep(0)) << "-1 after the completion";
    }
}

// A script whose steps all end at once completes inside its own start, and lets the saves go.
TEST_F(Tutorials, AScriptThatEndsAtOnceStillCompletes) {
    // Declared before the game because the steps hold a reference to it. A count of exactly 2 also
    // shows that the script was not run a second time after it had completed.
    int ran = 0;
    scripts.table->Script(eTutorials::T1_SurvivorsAssignment, [&ran] {
        return StepsOf(std::make_unique<CallStep>([&ran] { ++ran; }), std::make_unique<CallStep>([&ran] { ++ran; }));
    });
    auto game = Boot(SaveOf("0", ""));
    auto& tutorials = game->Model<TutorialModel>();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(tutorials.IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment));
    EXPECT_FALSE(tutorials.IsAnyTutorialRunning());
    EXPECT_FALSE(game->Model<LocalSaveManagerService>().IsSaveBlocked());
}

// Bad records: a tutorial the game does not have, and tutorials without scripts.
TEST_F(Tutorials, AnUnknownTutorialInTheSaveAndMissingScriptsStartNothing) {
    // Announced before the boot, since the message is logged while the record is being loaded.
    testsupport::ExpectLog("TutorialModelSave holds values out of range");
    // Neither 42 nor 77 is among the tutorials 1 to 11. The bad last tutorial reads as Undefined,
    // while the valid completion of T1 beside the 77 must survive, or T1 would start again.
    auto game = Boot(SaveOf("42", Completed({1, 77})));
    auto& tutorials = game->Model<TutorialModel>();
    EXPECT_EQ(tutorials.LastActiveTutorial(), eTutorials::Undefined);
    EXPECT_TRUE(tutorials.IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment));
    EXPECT_FALSE(tutorials.IsAnyTutorialRunning());

    // A catalogue without scripts: T1 is said and not started.
    auto bare = TestGame::BootOnTheIsland(
        TestGame::Options{.tutorialScripts = std::make_shared<campfire::testing::TutorialScriptTable>(), .tutorialsDone = false});
    EXPECT_FALSE(bare->Model<TutorialModel>().IsAnyTutorialRunning());
    EXPECT_TRUE(bare->Logged("TUTORIAL :: T1_SurvivorsAssignment has no script; it does not start"));
    // A start that is refused must not leave the saves held: with no tutorial running, no end
    // would come to release them and nothing more would be saved.
    EXPECT_FALSE(bare->Model<LocalSaveManagerService>().IsSaveBlocked());
}

}  // namespace
