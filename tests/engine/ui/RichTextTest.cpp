/*
 * Checks the parsing of markup into plain text with style runs, and the timed reveal of a label's
 * characters. The parser tests walk tables of markup and compare the stripped text and its runs; a
 * run holds from its begin index until the next one starts. The reveal test puts a typewriter on a
 * label, moves time on by hand with Advance, and reads the progress from the label's visible
 * character limit and a count of finish signals.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Typewriter.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::RichText;

// Turns non-ASCII characters into '?' so that parsed text can be compared with plain string
// literals.
std::string Narrow(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

TEST(RichTextTest, TagsBecomeRunsAndEverythingElseIsText) {
    const Color base = Color::White();
    const Color red{1.f, 0.f, 0.f, 1.f};
    // The last two hex digits are the alpha: 80 is 128 of 255.
    const Color half{0.f, 1.f, 0.f, 128.f / 255.f};
    struct Run {
        // Counts characters of the stripped text, not of the markup: in the second case the red
        // run begins at 1.
        std::size_t begin;
        Color color;
        float size;
    };
    struct Case {
        const char* markup;
        const char* text;
        std::vector<Run> runs;
    };
    // Percent sizes are relative to the base, so 50% of 20 is 10. Tags may close out of order: in
    // the crossed case b loses the red but keeps size 30. Unknown or malformed tags stay in the
    // text, while stray closing tags are dropped. Text without a style change forms one run, and
    // empty text has none.
    const std::vector<Case> cases = {
        {"plain", "plain", {{0, base, 20}}},
        {"a<color=#FF0000>b</color>c", "abc", {{0, base, 20}, {1, red, 20}, {2, base, 20}}},
        {"<color=red>x</color>", "x", {{0, red, 20}}},
        {"<COLOR=#00ff0080>x", "x", {{0, half, 20}}},
        {"<size=40>big</size>n", "bign", {{0, base, 40}, {3, base, 20}}},
        {"<size=50%>s</size>", "s", {{0, base, 10}}},
        {"<color=red><size=30>a</color>b</size>c", "abc", {{0, red, 30}, {1, base, 30}, {2, base, 20}}},
        {"<b>bold</b> <i>it</i>", "bold it", {{0, base, 20}}},
        {"a < b > c", "a < b > c", {{0, base, 20}}},
        {"<unknown>x", "<unknown>x", {{0, base, 20}}},
        {"<color=#GG0000>x", "<color=#GG0000>x", {{0, base, 20}}},
        {"<size=-3>x", "<size=-3>x", {{0, base, 20}}},
        {"</color></size>x", "x", {{0, base, 20}}},
        {"<color=red", "<color=red", {{0, base, 20}}},
        {"<color=red></color>", "", {}},
    };
    for (const Case& c : cases) {
        const auto styled = RichText::Parse(c.markup, base, 20.f);
        // The b tag is removed from the text but does not set the bold flag.
        for (const auto& run : styled.runs) EXPECT_FALSE(run.bold) << c.markup;
        EXPECT_EQ(Narrow(styled.text), c.text) << c.markup;
        // Must stop the test on a mismatch, since the loop below indexes the parsed runs by the
        // expected count.
        ASSERT_EQ(styled.runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(styled.runs[i].begin, c.runs[i].begin) << c.markup << " run " << i;
            EXPECT_EQ(styled.runs[i].color, c.runs[i].color) << c.markup << " run " << i;
            EXPECT_FLOAT_EQ(styled.runs[i].size, c.runs[i].size) << c.markup << " run " << i;
        }
    }
}

// The dialogs' highlighted words: the bold face by name, nested with a colour.
TEST(RichTextTest, TheHeadlineFontTagMakesItsRunBold) {
    const Color base = Color::White();
    const Color green = *RichText::ParseColor("#41FF22");
    struct Case {
        const char* markup;
        const char* text;
        std::vector<std::pair<std::size_t, bool>> bold;  // run begin, bold
    };
    // Only the name Headline-Bold, with or without quotes, sets the flag; another font tag is
    // removed without effect. "Tap " is four characters long, so the bold run goes from 4 to 8.
    const std::vector<Case> cases = {
        {"Tap <font=\"Headline-Bold\"><color=#41FF22>here</color></font>!", "Tap here!", {{0, false}, {4, true}, {8, false}}},
        {"<font=Headline-Bold>a</font>b", "ab", {{0, true}, {1, false}}},
        {"<font=\"Other\">a</font>b", "ab", {{0, false}}},
        {"</font>x", "x", {{0, false}}},
    };
    for (const Case& c : cases) {
        const auto styled = RichText::Parse(c.markup, base, 20.f);
        EXPECT_EQ(Narrow(styled.text), c.text) << c.markup;
        ASSERT_EQ(styled.runs.size(), c.bold.size()) << c.markup;
        for (std::size_t i = 0; i < c.bold.size(); ++i) {
            EXPECT_EQ(styled.runs[i].begin, c.bold[i].first) << c.markup << " run " << i;
            EXPECT_EQ(styled.runs[i].bold, c.bold[i].second) << c.markup << " run " << i;
        }
    }
    const auto first = RichText::Parse(cases[0].markup, base, 20.f);
    // Run 1 is "here", which must carry the colour and the bold flag together.
    EXPECT_EQ(first.runs[1].color, green);
}

TEST(TypewriterTest, RevealsCharactersOverTimeAndFinishesOnce) {
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& o = s.Box("Text", canvas, 0, 0, 200, 40, false);
    auto& label = o.AddComponent<engine::Label>();
    label.text = "<color=red>Hello</color>\nyou";  // 8 characters shown, markup and break not counted
    auto& writer = o.AddComponent<engine::Typewriter>();
    writer.charactersPerSecond = 10.f;
    int finished = 0;
    auto heardFinished = writer.finished.Subscribe([&] { ++finished; });
    // A frame of zero seconds starts the reveal without showing a character yet.
    s.Frame(0.0);
    EXPECT_TRUE(writer.IsPlaying());
    EXPECT_EQ(label.maxVisibleCharacters, 0);
    // 0.35 s at 10 per second is 3.5 characters, rounded down to 3.
    writer.Advance(0.35f);
    EXPECT_EQ(label.maxVisibleCharacters, 3);
    // The time adds up to 0.75 s, which is 7.5 characters, shown as 7.
    writer.Advance(0.4f);
    EXPECT_EQ(label.maxVisibleCharacters, 7);
    // 8.5 passes the 8 characters there are, so the reveal ends and the limit becomes -1, which
    // shows the whole text.
    writer.Advance(0.1f);
    EXPECT_FALSE(writer.IsPlaying());
    EXPECT_EQ(label.maxVisibleCharacters, -1);
    // Neither more time nor a skip after the end may signal the finish again.
    writer.Advance(1.f);
    writer.Skip();
    EXPECT_EQ(finished, 1);

    // Skipping shows all at once; a speed of zero never hangs the reveal; empty text finishes at once.
    writer.Play();
    writer.Skip();
    EXPECT_EQ(label.maxVisibleCharacters, -1);
    // Zero speed counts as instant, so the smallest step of time completes the reveal.
    writer.charactersPerSecond = 0.f;
    writer.Play();
    writer.Advance(0.01f);
    EXPECT_FALSE(writer.IsPlaying());
    label.text = "";
    // With nothing to show, Play itself finishes and no Advance is needed.
    writer.Play();
    EXPECT_FALSE(writer.IsPlaying());
    // One finish from the timed reveal, then one each from the skip, the zero speed and the empty
    // text.
    EXPECT_EQ(finished, 4);
}

}  // namespace
