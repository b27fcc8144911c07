#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LogWatch.h"

namespace {

using testsupport::LogWatch;

// Each case ends the watch's test by hand (as the runner does when a test ends) and starts
// it again, so that what it reports is a failure of the case, caught here.
void EndAndRestart() {
    LogWatch::End();
    LogWatch::Begin();
}

TEST(LogWatch, AWarningOrErrorNoOneNamedFailsTheTestWithTheLineShown) {
    EXPECT_NONFATAL_FAILURE(
        {
            engine::log::Warning("SHOP :: a quiet wiring fault");
            EndAndRestart();
        },
        "unexpected warning logged: SHOP :: a quiet wiring fault");
    EXPECT_NONFATAL_FAILURE(
        {
            engine::log::Error("SAVES :: lost");
            EndAndRestart();
        },
        "unexpected error logged: SAVES :: lost");
    // Information lines are the game's story, not faults.
    engine::log::Info("BOOT :: started");
    EndAndRestart();
}

TEST(LogWatch, ANamedLineMustComeAndMayComeOftenAnAllowedOneMayStayAway) {
    testsupport::ExpectLog(R"(MAPS :: region \d+ is empty)");
    testsupport::AllowLog("AUDIO :: no device");
    engine::log::Warning("MAPS :: region 3 is empty");
    engine::log::Warning("MAPS :: region 4 is empty");
    EndAndRestart();

    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ExpectLog("MAPS :: never said");
            EndAndRestart();
        },
        "expected log line never came: MAPS :: never said");
}

TEST(LogWatch, ACapturesQueryForATextNamesThoseLinesAtThatLevelOnly) {
    {
        testsupport::LogCapture log;
        engine::log::Warning("STORAGE :: refused to take -1 Coins");
        EXPECT_EQ(log.Count(engine::log::Level::Warning, "refused to take"), 1);
        EXPECT_EQ(log.CountMatching(engine::log::Level::Error, std::regex("SELL :: .*")), 0);
    }
    EndAndRestart();

    // A warning's text does not name an error, and a query for every line names none of them.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::LogCapture log;
            engine::log::Error("STORAGE :: refused to take -1 Coins");
            EXPECT_EQ(log.Count(engine::log::Level::Warning, "refused to take"), 0);
            EndAndRestart();
        },
        "unexpected error logged: STORAGE :: refused to take -1 Coins");
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::LogCapture log;
            engine::log::Warning("STORAGE :: odd");
            EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
            EndAndRestart();
        },
        "unexpected warning logged: STORAGE :: odd");
}

}  // namespace
