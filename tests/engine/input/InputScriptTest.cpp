/*
 * Turns tap specs and script lines into timed input steps, then checks how InputScript hands them
 * to an InputQueue and how the queue presents them frame by frame. Reading is tolerant: a bad line
 * is logged and skipped, and a file with too many of them is abandoned. Feed pushes the steps that
 * are due, and a test then either drains the raw events or calls BeginFrame, which updates the
 * touches and the back key. The warnings a test provokes are declared up front with ExpectLog.
 */
#include <variant>

#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "engine/input/InputScript.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"

#include <fstream>
#include <string>

namespace {

using engine::input::InputQueue;
using engine::input::InputScript;
using engine::input::KeyEvent;
using engine::input::PinchEvent;
using engine::input::PointerEvent;

TEST(InputScriptTest, ReadsTapsAndScriptLinesAndSkipsBadOnes) {
    testsupport::ExpectLog(R"(INPUT :: tap "\d+\.\d+:\d+" is not SECONDS:X,Y)");
    testsupport::ExpectLog(R"(INPUT :: tap "x:\d+,\d+" is not SECONDS:X,Y)");
    testsupport::ExpectLog(R"(INPUT :: tap "-\d+:\d+,\d+" is not SECONDS:X,Y)");
    testsupport::ExpectLog(R"(INPUT :: tap "\d+:\d+,\d+,\d+" is not SECONDS:X,Y)");
    testsupport::ExpectLog(R"(INPUT :: script line "\d+ pinch \d+" cannot be read)");
    testsupport::ExpectLog(R"(INPUT :: script line "\d+ jump \d+ \d+" cannot be read)");
    testsupport::ExpectLog(R"(INPUT :: script line "\d+ tap \d+" cannot be read)");
    testsupport::ExpectLog(R"(INPUT :: script line "\d+ down \d+ \d+ \d+" cannot be read)");
    testsupport::ExpectLog(R"(INPUT :: script line "nan tap \d+ \d+" cannot be read)");
    struct Case {
        const char* text;
        bool tapSpec;  // --tap form rather than a script line
        bool ok;
        // Steps left waiting after the text is read. A tap counts as two, finger down and finger
        // up; the other commands count as one, and a comment or an empty line is accepted with
        // none.
        std::size_t steps;
    };
    const Case cases[] = {
        {"1.5:270,480", true, true, 2},  {"0:0,0", true, true, 2},         {"1.5:270", true, false, 0},
        {"x:1,2", true, false, 0},       {"-1:1,2", true, false, 0},       {"1:2,3,4", true, false, 0},
        {"2 tap 10 20", false, true, 2}, {"2 down 10 20 1", false, true, 1}, {"2 move 10 20", false, true, 1},
        {"2 up 10 20", false, true, 1},  {"3 back", false, true, 1},        {"3 pinch 1.2", false, true, 1},
        {"3 pinch 1.2 10 10", false, true, 1}, {"# only a comment", false, true, 0}, {"", false, true, 0},
        {"3 pinch 0", false, false, 0},  {"3 jump 1 2", false, false, 0},   {"3 tap 1", false, false, 0},
        {"3 down 1 2 99", false, false, 0}, {"nan tap 1 2", false, false, 0}, {"3 tap 1 2 # two fingers", false, true, 2},
    };
    for (const Case& c : cases) {
        // A new script for each row, so Pending counts that row's steps alone.
        InputScript script;
        EXPECT_EQ(c.tapSpec ? script.AddTap(c.text) : script.AddLine(c.text), c.ok) << c.text;
        EXPECT_EQ(script.Pending(), c.steps) << c.text;
    }
}

// A file that is no script (a 10 MB line, binary bytes, anything at all) costs the log at most
// ten quoted lines of 80 characters and one line saying the rest is not read.
TEST(InputScriptTest, AFileOfBadLinesIsQuotedShortAndLeftAfterTenOfThem) {
    testsupport::ExpectLog(R"(INPUT :: script line ".*" cannot be read; skipped)");
    testsupport::ExpectLog(R"(INPUT :: input script .* has 10 lines that cannot be read; the rest of it is not read)");
    testsupport::ExpectLog(R"(INPUT :: tap ".*" is not SECONDS:X,Y; ignored)");
    testsupport::ScratchFolder scratch;
    const auto file = scratch / "script.txt";
    {
        // Binary mode keeps the odd bytes and line ends as written, and the enclosing block closes
        // the file before Load opens it.
        std::ofstream out(file, std::ios::binary);
        out << "1 tap 10 20\n" << std::string(10 * 1024 * 1024, 'x') << "\n";
        out << std::string("root:$6$\x01\x02\x1b[2J:19000:0:99999:7:::\n");
        out << "1.5 back\n";
        // The two junk lines above are bad lines one and two, so "2 jump 7" is the tenth and
        // reading stops there. The remaining jumps and the final tap are never reached, which
        // leaves two steps for the first tap and one for the back key.
        for (int i = 0; i < 20; ++i) out << "2 jump " << i << "\n";
        out << "3 tap 30 40\n";
    }
    testsupport::LogCapture log;
    InputScript script;
    // Giving up on the rest of a file is not a failed load: the steps read before that point are
    // kept and Load still returns true.
    ASSERT_TRUE(script.Load(file));
    EXPECT_EQ(script.Pending(), 3u) << "the tap and the back key before the tenth bad line; nothing after it";
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "cannot be read; skipped"), 10);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "the rest of it is not read"), 1);
    std::size_t longest = 0;
    for (const auto& line : log.Lines()) longest = std::max(longest, line.text.size());
    // The path is added to the limit because the line that gives up on the file quotes it, and its
    // length depends on the machine.
    EXPECT_LE(longest, 200u + file.string().size()) << "short but for the file's own path, wherever the scratch folder is";
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "\"" + std::string(80, 'x') + "...\""), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "\"root:$6$??"), 1) << "control bytes are not written to the log";

    // The same for a --tap given something huge.
    EXPECT_FALSE(script.AddTap(std::string(100000, '9')));
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "\"" + std::string(80, '9') + "...\" is not"), 1);
}

TEST(InputScriptTest, FeedsInTimeOrderAndKeepsATapDownForAFrame) {
    InputScript script;
    // Added ahead of the earlier tap on purpose: Feed has to order steps by time, not by when they
    // were added.
    script.AddLine("1.0 back");
    script.AddTap("0.5:100,200");
    InputQueue queue;
    script.Feed(0.4, queue);
    EXPECT_TRUE(queue.Empty());
    // One long frame covers the whole tap: the finger still goes up only in the next one.
    script.Feed(2.0, queue);
    auto first = queue.Drain();
    // The back key at 1.0 was due in this feed as well, but it is held behind the delayed
    // finger-up, so a delay never lets a later step overtake an earlier one.
    ASSERT_EQ(first.size(), 1u);
    const auto& down = std::get<PointerEvent>(first[0]);
    EXPECT_EQ(down.phase, PointerEvent::Phase::Down);
    EXPECT_FLOAT_EQ(down.x, 100.f);
    EXPECT_FLOAT_EQ(down.y, 200.f);
    script.Feed(2.0, queue);
    auto second = queue.Drain();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(std::get<PointerEvent>(second[0]).phase, PointerEvent::Phase::Up);
    EXPECT_TRUE(std::holds_alternative<KeyEvent>(second[1]));
    EXPECT_TRUE(script.Empty());
}

TEST(InputQueueFrameTest, FrameEventsFollowFingersAndTheBackKey) {
    InputQueue queue;
    queue.Push(PointerEvent{PointerEvent::Phase::Down, 0, 10, 10});
    queue.Push(KeyEvent{KeyEvent::Key::Back});
    queue.Push(engine::input::AppEvent{engine::input::AppEvent::Kind::FocusLost});
    // App events are taken separately and before the frame begins, so the frame below holds two
    // events, the finger and the key, out of three pushed.
    EXPECT_EQ(queue.TakeAppEvents().size(), 1u);
    queue.BeginFrame();
    EXPECT_EQ(queue.FrameEvents().size(), 2u);
    EXPECT_EQ(queue.Touches().Count(), 1u);
    EXPECT_TRUE(queue.BackPressed());
    // Nothing was pushed since the last frame. The back press lasts a single frame, while a touch
    // stays until its finger is released.
    queue.BeginFrame();
    EXPECT_FALSE(queue.BackPressed());
    EXPECT_EQ(queue.Touches().Count(), 1u);  // still held
    // The release is checked after another BeginFrame, the step at which the touches are brought
    // up to date.
    queue.ReleaseAll();
    queue.BeginFrame();
    EXPECT_EQ(queue.Touches().Count(), 0u);
    (void)sizeof(PinchEvent);
}

}  // namespace
