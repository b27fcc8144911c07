#pragma once

#include <regex>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace testsupport {

// Every warning and error a test logs must be one the test expects: the test runner installs
// the watch as the log sink, log captures pass their lines on to it, and when a test ends any
// warning or error no expectation matches fails it, with the line shown.
class LogWatch {
public:
    // The line must be logged in this test (a regular expression searched in the line's text).
    static void Expect(const std::string& pattern);
    // The line may be logged in this test, any number of times.
    static void Allow(const std::string& pattern);
    // A capture's query named these lines: lines at `level` containing `part` may be logged.
    static void AllowText(engine::log::Level level, std::string_view part);
    static void AllowMatching(engine::log::Level level, const std::regex& pattern);

    // The runner's side.
    static void Seen(engine::log::Level level, std::string_view line);
    static void Begin();
    // Fails the running test on each unexpected line and each expected line that never came.
    static void End();
    // Installs the watch as the log sink and its checks around every test.
    static void Install();
};

// Names a warning or error line this test provokes on purpose; it must appear.
inline void ExpectLog(const std::string& pattern) { LogWatch::Expect(pattern); }
// Names a line that may or may not appear in this test (timing, worker threads).
inline void AllowLog(const std::string& pattern) { LogWatch::Allow(pattern); }

}  // namespace testsupport
