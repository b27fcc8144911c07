#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/core/settings/FreshSettingsRecord.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::platform::FileSystem;
using engine::platform::TextEncoding;

// The shipped executable, run as a script or a player would: its own options, its own
// composition of the game, its own quit.
struct HeadlessApp : ::testing::Test {
    testsupport::ScratchFolder folder;
    std::filesystem::path data = folder / "data";

    // The exit status; the run's output is kept in Log().
    int Run(const std::string& options, int run, const char* binary = CAMPFIRE_APP_BINARY) {
        _log = folder / ("run" + std::to_string(run) + ".log");
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(binary) + "' --headless " +
                                    options + " --data-dir '" + data.string() + "' >'" + _log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Log() const {
        std::ifstream in(_log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path _log;
};

TEST_F(HeadlessApp, AFirstStartWithConsentWritesTheFreshSettingsRecordByteForByteAndTheSecondNeedsNoConsent) {
    ASSERT_EQ(Run("--accept-consent --seconds 3", 1), 0) << Log();
    EXPECT_NE(Log().find("CONSENT :: confirmed by the command line"), std::string::npos) << Log();
    EXPECT_NE(Log().find("CACHE :: Configs loaded in"), std::string::npos) << Log();
    const auto bytes = FileSystem::ReadWholeFile(data / "QV" / "Saves" / "GameSettingsModelSave.jsf");
    ASSERT_TRUE(bytes) << Log();
    EXPECT_EQ(*bytes, TextEncoding::EncodeUtf16LeWithBom(campfire::testing::kFreshSettingsRecord));
    // The preferences sit beside QV/, the confirmation in them.
    EXPECT_TRUE(std::filesystem::exists(data / "Preferences.json"));

    // Remembered: a second start goes on without the switch and without waiting.
    ASSERT_EQ(Run("--seconds 3", 2), 0) << Log();
    EXPECT_EQ(Log().find("CONSENT :: waiting for the player"), std::string::npos) << Log();
    EXPECT_NE(Log().find("CACHE :: Configs loaded in"), std::string::npos) << Log();
    const auto again = FileSystem::ReadWholeFile(data / "QV" / "Saves" / "GameSettingsModelSave.jsf");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *bytes);
}

TEST_F(HeadlessApp, WithoutConsentAFirstStartWaitsAndSavesNoSettings) {
    ASSERT_EQ(Run("--seconds 2", 1), 0) << Log();
    EXPECT_NE(Log().find("CONSENT :: waiting for the player to confirm the consent screen"), std::string::npos) << Log();
    EXPECT_FALSE(std::filesystem::exists(data / "QV" / "Saves" / "GameSettingsModelSave.jsf"));
}

// The scripted requests of the command line reach the game through Game's options: the debug
// window request, the console line and the campfire upgrade each run once the game is up.
TEST_F(HeadlessApp, ScriptedRequestsOfTheCommandLineRunInTheGame) {
    std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / "TutorialsDone", data, std::filesystem::copy_options::recursive);
    ASSERT_EQ(Run("--accept-consent --seconds 8 --open-window StorageWindow:5 --debug-command 5:help --upgrade-campfire 6", 1), 0)
        << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("WINDOWS :: debug request for [StorageWindow]"), std::string::npos) << log;
    EXPECT_NE(log.find("DEBUG :: > help"), std::string::npos) << log;
    EXPECT_NE(log.find("APP :: campfire upgrade requested"), std::string::npos) << log;
}

// The player's build (no debug tools) neither lists nor takes the options that change the game,
// play scripted input, reach the console or show the widget gallery; the build with debug tools
// has them. (scripts/check-player-build looks at the release preset's own game.)
TEST_F(HeadlessApp, ThePlayersBuildRefusesTheDebugOptionsAndItsHelpDoesNotListThem) {
    const char* debugOptions[] = {"--open-window", "--upgrade-campfire", "--debug-command", "--tap", "--input-script", "--widget-gallery"};
    ASSERT_EQ(Run("--help", 1, CAMPFIRE_PLAYER_BINARY), 0) << Log();
    for (const char* option : debugOptions) EXPECT_EQ(Log().find(option), std::string::npos) << option << Log();
    ASSERT_EQ(Run("--help", 2), 0) << Log();
    for (const char* option : debugOptions) EXPECT_NE(Log().find(option), std::string::npos) << option << Log();

    const char* refused[] = {"--upgrade-campfire 1", "--open-window StorageWindow:1", "--debug-command 1:help", "--tap 1:270,738",
                             "--widget-gallery"};
    for (const char* options : refused) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Run(std::string(options) + " --seconds 1", 3, CAMPFIRE_PLAYER_BINARY), 2) << Log();
        EXPECT_NE(Log().find("is a debug option; this build of the game has no debug tools"), std::string::npos) << Log();
        EXPECT_FALSE(std::filesystem::exists(data / "QV")) << "the game did not start";
    }
}

// Each game minute a headless run prints the island's state from its models; the run at --speed
// 60 (its boot too in 60 Hz steps, sixty to a frame) prints the same line as the run at speed 1:
// a prepared save past the sales tutorial with its first survivor at the wood.
TEST_F(HeadlessApp, EachGameMinuteALineSaysTheIslandsStateTheSameAtAnySpeed) {
    std::string lines[2];
    const char* speeds[] = {"1", "60"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(speeds[i]);
        std::filesystem::remove_all(data);
        for (const char* save : {"TutorialsDone", "SalesDone", "SurvivorsUnlocked"})
            std::filesystem::copy(std::filesystem::path(CAMPFIRE_TEST_DATA_DIR) / save, data,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        testsupport::PutSaveDocument(
            data, "SurvivorsModelSave",
            R"({"survivors":[{"Id":0,"State":2,"Level":2,"CurrentExperience":0,"IsAssigned":true,"AssignedResource":1,"Abilities":[]},)"
            R"({"Id":1,"State":2,"Level":4,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
            R"({"Id":2,"State":2,"Level":12,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
            R"({"Id":3,"State":1,"Level":20,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]}],"campfire":2,"fresh":false})");
        ASSERT_EQ(Run(std::string("--accept-consent --seconds 60 --speed ") + speeds[i], i + 1), 0) << Log();
        const std::string log = Log();
        const auto at = log.find("[    60 s] coins ");
        ASSERT_NE(at, std::string::npos) << log;
        lines[i] = log.substr(at, log.find('\n', at) - at);
    }
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_NE(lines[0].find("| Wood "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(", Stone 45, IronOre 0, Food 0, Herb 0 | survivors working 1 of 3 | campfire level 2 | no slime wave, no fight"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[0].find("Wood 120,"), std::string::npos) << "the survivor stored wood: " << lines[0];
}

// Values are plain decimals and --speed keeps each frame's step between 1 us and a few seconds:
// the rest is refused before the game starts, with a line that says why.
TEST_F(HeadlessApp, BadSpeedsAndTimesAreRefusedBeforeTheGameStarts) {
    struct Case {
        const char* options;
        const char* says;
    };
    const Case cases[] = {
        {"--speed 1000000000000", "--speed 1000000000000 is out of range"},
        {"--speed 0.00001", "--speed 0.00001 is out of range"},
        {"--speed 250.5", "is out of range"},
        {"--speed 0", "is out of range"},
        {"--speed -2", "is out of range"},
        {"--speed 1e300", "bad value for --speed"},
        {"--speed inf", "bad value for --speed"},
        {"--seconds 0x10", "bad value for --seconds"},
        {"--debug-command 0x10:help", "bad value for --debug-command"},
        {"--open-window SettingsPopup:1e1", "bad value for --open-window"},
        {"--seconds ' 3'", "bad value for --seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(Run(std::string(c.options) + " --seconds 1", 1), 2) << Log();
        EXPECT_NE(Log().find(c.says), std::string::npos) << Log();
        EXPECT_FALSE(std::filesystem::exists(data / "QV"));
    }
    // The bounds themselves run, and every --open-window is kept.
    ASSERT_EQ(Run("--accept-consent --speed 4 --seconds 16 --open-window SettingsPopup:2 --open-window StorageWindow:3.5",
                  2),
              0)
        << Log();
    EXPECT_NE(Log().find("debug request for [SettingsPopup]"), std::string::npos) << Log();
    EXPECT_NE(Log().find("debug request for [StorageWindow]"), std::string::npos) << Log();
    ASSERT_EQ(Run("--speed 0.0001 --seconds 0.0005", 3), 0) << Log();
    ASSERT_EQ(Run("--speed 250 --seconds 60", 4), 0) << Log();
}

}  // namespace
