/*
 * Checks the event log that appends analytics events to a file as JSON, one line per event. The
 * tests append through both forms, a typed parameter list and a string map, and compare the file
 * byte for byte. The failure tests make the write or the open fail and expect false and a log
 * message.
 */
#include "engine/platform/AnalyticsEventLog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/LogWatch.h"

namespace {

using engine::platform::AnalyticsEventLog;
using engine::platform::AnalyticsParameter;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AnalyticsEventLog, EachEventIsOneJsonLineInParameterOrder) {
    engine::platform::testing::ScratchFolder scratch;
    // The test does not create the folder "sub", so the log has to do it.
    AnalyticsEventLog log(scratch.Path() / "sub" / "analytics.jsonl");
    ASSERT_TRUE(log.Append("analytics", "gems_get",
                           {AnalyticsParameter::Double("amount", 5), AnalyticsParameter::Text("item_type", "vip"),
                            AnalyticsParameter::Integer("campfire_number", 2), AnalyticsParameter::Text("user_pseudo_id", std::nullopt)}));
    // The map goes under "values" as an object, while the list above becomes ordered pairs under
    // "params". The line break inside the value must be escaped, or one event would span two
    // lines.
    ASSERT_TRUE(log.Append("attribution", "install", std::map<std::string, std::string>{{"k", "v\n\"q\""}}));
    EXPECT_EQ(Read(log.File()),
              R"({"client":"analytics","event":"gems_get","params":[["amount",5.0],["item_type","vip"],["campfire_number",2],["user_pseudo_id",null]]})"
              "\n"
              R"({"client":"attribution","event":"install","values":{"k":"v\n\"q\""}})"
              "\n");
}

// A line that does not fit is taken back, so the file stays readable line by line.
TEST(AnalyticsEventLog, ALineThatCannotBeWrittenWholeIsNotWrittenAtAll) {
    testsupport::ExpectLog(R"(ANALYTICS :: an event could not be written to .*/analytics\.jsonl)");
    engine::platform::testing::ScratchFolder scratch;
    AnalyticsEventLog log(scratch.Path() / "analytics.jsonl");
    ASSERT_TRUE(log.Append("analytics", "tutorial", {AnalyticsParameter::Integer("step_id", 1)}));
    const std::string before = Read(log.File());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write past the limit fails with
    // an error the log can handle.
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Leaves room for 16 more bytes, so the start of the long line fits and the rest does not.
    // That forces the case where part of a line has to be taken back.
    tight.rlim_cur = before.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = log.Append("analytics", "loading_start", {AnalyticsParameter::Text("user_pseudo_id", std::string(200, 'x'))});
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(Read(log.File()), before);
}

TEST(AnalyticsEventLog, AFolderThatCannotHoldTheFileIsReportedNotFatal) {
    testsupport::ExpectLog(R"(ANALYTICS :: cannot open /proc/no-such-folder/analytics\.jsonl: No such file or directory)");
    AnalyticsEventLog log("/proc/no-such-folder/analytics.jsonl");
    // The type is spelled out because bare braces could also mean the string map.
    EXPECT_FALSE(log.Append("analytics", "tutorial", engine::platform::AnalyticsParameters{}));
}

}  // namespace
