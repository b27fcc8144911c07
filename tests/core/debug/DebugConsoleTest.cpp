/*
 * Drives the debug console through its public calls: commands are registered, lines are run, and
 * the handler's arguments, the answers and the captured log are compared. The first test uses a
 * bare console and covers parsing, refused lines and refused registrations. The second boots a
 * test game and checks what the start sequence leaves behind: a console that is set up, its
 * options container, and the commands the game has registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "core/debug/DebugConsoleCheats.h"
#include "core/saves/LocalSaveManagerService.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

TEST(DebugConsole, LinesReachOnlyRegisteredCommandsWordByWordAndEveryRunIsLogged) {
    testsupport::ExpectLog(R"(DEBUG :: unknown console command 'rm' \(try 'help'\))");
    testsupport::ExpectLog(R"(DEBUG :: the console command 'echo' exists already)");
    testsupport::ExpectLog(R"(DEBUG :: a console command needs a one-word name and a handler \('two words'\))");
    testsupport::ExpectLog(R"(DEBUG :: a console command needs a one-word name and a handler \(''\))");
    testsupport::ExpectLog(R"(DEBUG :: a console command needs a one-word name and a handler \('none'\))");
    DebugConsole console;
    console.Setup();
    console.Setup();  // twice adds nothing
    std::vector<std::string> seen;
    ASSERT_TRUE(console.Register("echo", "repeats its words", [&](const std::vector<std::string>& args) {
        // Captured by reference, so the cases below can see which words the handler received.
        seen = args;
        std::string out;
        for (const auto& a : args) out += (out.empty() ? "" : ",") + a;
        return out;
    }));

    testsupport::LogCapture logs;
    struct Case {
        std::string line;
        bool runs;
        // What the handler should receive; not used when runs is false.
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"echo a b", true, {"a", "b"}},
        {"  echo\ta   b  ", true, {"a", "b"}},
        {"echo", true, {}},
        {"", false, {}},
        {"   ", false, {}},
        {"Echo a", false, {}},                 // names are exact
        {"rm -rf / ; echo x", false, {}},      // the first word picks the command; there is no shell
        {"echo " + std::string(600, 'x'), false, {}},
    };
    for (const auto& c : cases) {
        // The marker tells a handler that never ran from one that ran without arguments: a plain
        // "echo" leaves an empty vector, while "Echo a" leaves "untouched".
        seen = {"untouched"};
        EXPECT_EQ(console.Run(c.line), c.runs) << "[" << c.line.substr(0, 40) << "]";
        EXPECT_EQ(seen, c.runs ? c.args : std::vector<std::string>{"untouched"}) << c.line.substr(0, 40);
    }
    // The second case runs too, but its tab and extra spaces keep it from matching this text, so
    // the count is 1.
    EXPECT_EQ(logs.Count(engine::log::Level::Info, "DEBUG :: > echo a b"), 1);
    // The first two cases both reach the handler with a and b, hence two equal answers.
    EXPECT_EQ(logs.Count(engine::log::Level::Info, "DEBUG :: a,b"), 2);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "unknown console command 'Echo'"), 1);
    // The last case is 605 characters long, five for "echo " and 600 for the word.
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "too long"), 1);

    EXPECT_FALSE(console.Register("echo", "again", [](const std::vector<std::string>&) { return std::string(); }));
    // The first word of a line picks the command, so a name with a space in it could never be
    // called.
    EXPECT_FALSE(console.Register("two words", "", [](const std::vector<std::string>&) { return std::string(); }));
    EXPECT_FALSE(console.Register("", "", [](const std::vector<std::string>&) { return std::string(); }));
    EXPECT_FALSE(console.Register("none", "", nullptr));
    // The refused registrations left no trace, and "help" appears once although Setup ran twice.
    EXPECT_EQ(console.Names(), (std::vector<std::string>{"echo", "help"}));
    ASSERT_TRUE(console.Run("help"));
    // The first description of echo is still there: the refused second registration did not
    // replace it with "again".
    EXPECT_EQ(console.LastAnswer(), "echo - repeats its words\nhelp - lists the commands");
}

// Both console steps of the start sequence finish at once: the console is set up and holds the
// options container (no options) whose context reaches the game's services.
TEST(DebugConsole, TheStartSequenceSetsItUpAndHandsItTheEmptyOptionsWithTheirContext) {
    auto game = TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& console = game->Model<DebugConsole>();
    EXPECT_TRUE(console.IsSetUp());
    // An ASSERT, because the next lines dereference the pointer.
    ASSERT_NE(console.Cheats(), nullptr);
    EXPECT_TRUE(console.Cheats()->Context.IsBound());
    // Compares addresses: the context has to reach the very instance the game uses, not an equal
    // one.
    EXPECT_EQ(console.Cheats()->Context.Get<LocalSaveManagerService>(), &game->Model<LocalSaveManagerService>());
    // The game's own commands are the subsystems' (units, survivors, slimes, tutorials, videos); it hands over no options.
    EXPECT_EQ(console.Names(),
              (std::vector<std::string>{"assign_survivor", "help", "lootbox_open", "mission_meet", "offline_away", "pickaxe_boss", "pickaxe_fight", "pickaxe_loot", "rv_show", "slimes_end_wave", "slimes_freeze", "slimes_start", "slimes_wave",
                                        "spawn_wanderers", "stage_fight", "store_wanderers", "tutorial_end", "tutorial_show", "tutorial_start", "tutorials_complete",
                                        "unassign_survivor", "unlock_survivor", "wanderers_show"}));
}

}  // namespace
