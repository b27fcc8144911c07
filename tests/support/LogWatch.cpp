/*
 * Gathers the warnings and errors logged during a test and judges them when it ends. One
 * process-wide state, guarded by a mutex, holds the lines seen and the expectations named. Begin
 * drops old expectations, the test adds its own through Expect, Allow or a capture's query, and
 * Seen collects lines from whichever thread logs them. End takes both lists and fails the test on
 * mismatches, so an expectation may be named before or after its line.
 */
#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

namespace testsupport {
namespace {

struct Line {
    engine::log::Level level;
    std::string text;
};

struct Expectation {
    std::regex pattern;
    std::string shown;
    bool required = false;
    // Set for a capture's query: only lines at this level.
    bool anyLevel = true;
    engine::log::Level level = engine::log::Level::Warning;
};

struct State {
    std::mutex mutex;
    std::vector<Line> lines;
    std::vector<Expectation> expected;
};

State& Watch() {
    static State state;
    return state;
}

void Add(Expectation e) {
    auto& w = Watch();
    std::lock_guard lock(w.mutex);
    w.expected.push_back(std::move(e));
}

// Puts a backslash before regex characters so that the text matches literally: "a.b" becomes
// "a\.b" and no longer matches "axb".
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { LogWatch::Begin(); }
    void OnTestEnd(const ::testing::TestInfo&) override { LogWatch::End(); }
};

}  // namespace

void LogWatch::Expect(const std::string& pattern) { Add({std::regex(pattern), pattern, true}); }

void LogWatch::Allow(const std::string& pattern) { Add({std::regex(pattern), pattern, false}); }

void LogWatch::AllowText(engine::log::Level level, std::string_view part) {
    // An empty part would match every line at the level, so a bare count such as
    // LogCapture::Errors() excuses nothing.
    if (part.empty() || level == engine::log::Level::Info) return;
    Add({std::regex(Escaped(part)), std::string(part), false, false, level});
}

void LogWatch::AllowMatching(engine::log::Level level, const std::regex& pattern) {
    if (level == engine::log::Level::Info) return;
    Add({pattern, "<pattern>", false, false, level});
}

void LogWatch::Seen(engine::log::Level level, std::string_view line) {
    if (level == engine::log::Level::Info) return;
    auto& w = Watch();
    std::lock_guard lock(w.mutex);
    w.lines.push_back({level, std::string(line)});
}

void LogWatch::Begin() {
    // Lines logged between tests (a suite's set-up) count for the test that follows.
    auto& w = Watch();
    std::lock_guard lock(w.mutex);
    w.expected.clear();
}

void LogWatch::End() {
    std::vector<Line> lines;
    std::vector<Expectation> expected;
    {
        auto& w = Watch();
        std::lock_guard lock(w.mutex);
        // Swapping empties the shared lists for the next test and lets matching and reporting run
        // without the lock.
        lines.swap(w.lines);
        expected.swap(w.expected);
    }
    std::vector<bool> met(expected.size(), false);
    int unexpected = 0;
    for (const auto& line : lines) {
        bool named = false;
        // There is no early exit: one line can meet several expectations, and each must be marked.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& e = expected[i];
            if (!e.anyLevel && e.level != line.level) continue;
            if (std::regex_search(line.text, e.pattern)) {
                named = true;
                met[i] = true;
            }
        }
        // With 25 unexpected lines, 20 are shown and one more failure counts the other 5.
        if (!named && ++unexpected <= 20)
            ADD_FAILURE() << "unexpected " << engine::log::LevelName(line.level) << " logged: " << line.text;
    }
    if (unexpected > 20) ADD_FAILURE() << unexpected - 20 << " more unexpected lines";
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i].required && !met[i]) ADD_FAILURE() << "expected log line never came: " << expected[i].shown;
}

// googletest owns the appended listener and calls end-of-test handlers in reverse order, so End
// adds its failures before the default printer gives the result.
void LogWatch::Install() {
    engine::log::SetSink([](engine::log::Level level, std::string_view line) {
        Seen(level, line);
        // Still shown, as without a sink, so a failing test's story stays readable.
        std::fprintf(stderr, "[%s] %.*s\n", engine::log::LevelName(level), static_cast<int>(line.size()), line.data());
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

}  // namespace testsupport
