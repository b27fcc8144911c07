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
    int Run(const std::string& options, int run) {
        _log = folder / ("run" + std::to_string(run) + ".log");
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(CAMPFIRE_APP_BINARY) + "' --headless " +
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
    ASSERT_EQ(Run("--accept-consent --seconds 8 --open-window StorageWindow:5 --debug-command 5:help --upgrade-campfire 6", 1), 0)
        << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("WINDOWS :: debug request for [StorageWindow]"), std::string::npos) << log;
    EXPECT_NE(log.find("DEBUG :: > help"), std::string::npos) << log;
    EXPECT_NE(log.find("APP :: campfire upgrade requested"), std::string::npos) << log;
}

}  // namespace
