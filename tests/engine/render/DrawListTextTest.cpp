#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/StyledText.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogWatch.h"

namespace engine::render {
namespace {

using testing::RenderLogCapture;

class DrawListTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _font = testing::LoadDejaVu().release(); }
    static void TearDownTestSuite() {
        delete _font;
        _font = nullptr;
    }
    void SetUp() override { CAMPFIRE_REQUIRE_FONT(_font); }

    const Font& font() const { return *_font; }

    // Pen advance of a single line, the way a reader of the font's metrics would add it up.
    float Advance(std::u32string_view text, float size) const {
        float width = 0.f;
        for (size_t i = 0; i < text.size(); ++i) {
            width += font().GetGlyph(text[i]).advance;
            if (i > 0) width += font().Kerning(text[i - 1], text[i]);
        }
        return width * size / Font::kBaseSize;
    }
    float Line(float size) const { return font().LineHeight() * size / Font::kBaseSize; }

    static size_t Quads(const DrawList& list) { return list.Vertices().size() / 4; }

    static inline Font* _font = nullptr;
};

TEST_F(DrawListTextTest, MeasureAddsAdvancesAndKerning) {
    for (float size : {12.f, 24.f, 40.f, 96.f}) {
        SCOPED_TRACE(size);
        const glm::vec2 measured = DrawList::MeasureText(font(), "AVAWa 1.25K", size);
        EXPECT_NEAR(measured.x, Advance(U"AVAWa 1.25K", size), 1e-3f);
        EXPECT_NEAR(measured.y, Line(size), 1e-3f);
    }
    // DejaVu kerns "AV": the pair is narrower than its glyphs side by side.
    EXPECT_LT(font().Kerning(U'A', U'V'), 0.f);
}

TEST_F(DrawListTextTest, GlyphQuadsSitOnTheBaselineBelowTheTopEdge) {
    DrawList list;
    const float size = 20.f;
    const glm::vec2 drawn = list.AddText(font(), "H i", {100.f, 50.f}, size, Color::White());
    EXPECT_EQ(drawn, DrawList::MeasureText(font(), "H i", size));
    ASSERT_EQ(Quads(list), 2u);  // the space has no quad
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].mode, DrawMode::Text);
    EXPECT_EQ(list.Commands()[0].font, &font());

    const float scale = size / Font::kBaseSize;
    const float baseline = std::round(50.f + font().Ascender() * scale);
    const Font::Glyph& h = font().GetGlyph(U'H');
    const Vertex& topLeft = list.Vertices()[0];
    EXPECT_NEAR(topLeft.x, 100.f + h.left * scale, 1e-3f);
    EXPECT_NEAR(topLeft.y, baseline - h.top * scale, 1e-3f);
    EXPECT_NEAR(list.Vertices()[2].y - topLeft.y, h.height * scale, 1e-3f);
    // Text uv is in atlas pixels and names the glyph's cell.
    EXPECT_FLOAT_EQ(topLeft.u, static_cast<float>(h.atlasX));
    EXPECT_FLOAT_EQ(list.Vertices()[2].v, static_cast<float>(h.atlasY + h.height));
    // The capital's ink starts right under the top edge, not a line lower.
    const float inkTop = topLeft.y + Font::kSpread * scale;
    EXPECT_GT(inkTop, 50.f);
    EXPECT_LT(inkTop, 50.f + size * 0.4f);
}

TEST_F(DrawListTextTest, AlignmentMovesEachLineByItsWidth) {
    const float size = 24.f;
    const float width = DrawList::MeasureText(font(), "Wood", size).x;
    struct Case { TextAlign align; float shift; };
    for (const Case& c : {Case{TextAlign::Left, 0.f}, Case{TextAlign::Center, width / 2}, Case{TextAlign::Right, width}}) {
        DrawList left, aligned;
        left.AddText(font(), "Wood", {200.f, 0.f}, size, Color::White(), TextAlign::Left);
        aligned.AddText(font(), "Wood", {200.f, 0.f}, size, Color::White(), c.align);
        EXPECT_NEAR(left.Vertices()[0].x - aligned.Vertices()[0].x, c.shift, 1.f);  // line start snaps to whole pixels
    }
    // Centred lines centre independently.
    DrawList two;
    two.AddText(font(), "W\nWWW", {200.f, 0.f}, size, Color::White(), TextAlign::Center);
    const float oneW = DrawList::MeasureText(font(), "W", size).x;
    EXPECT_NEAR(two.Vertices()[0].x - two.Vertices()[4].x, oneW, 1.5f);
}

TEST_F(DrawListTextTest, WrapsAtSpacesAndInsideOverlongWords) {
    const float size = 20.f;
    const float oneTwo = DrawList::MeasureText(font(), "one two", size).x;
    const float three = DrawList::MeasureText(font(), "three", size).x;
    const float word = std::max(DrawList::MeasureText(font(), "one", size).x, DrawList::MeasureText(font(), "two", size).x);
    struct Case { const char* text; float maxWidth; int lines; };
    const Case cases[] = {
        {"one two three", 0.f, 1},                 // no limit
        {"one two three", oneTwo + 1.f, 2},        // "one two" / "three"
        {"one two three", three + 1.f, 3},         // a word a line
        {"one     two", word + 1.f, 2},            // a run of spaces is one break
        {"onetwothree", three, 3},                 // no spaces: broken inside
        {"a\nb\n\nc", 0.f, 4},                     // explicit breaks, an empty line among them
        {"\n", 0.f, 2},
        {"W", 1.f, 1},                             // a glyph wider than the line still shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const glm::vec2 size2 = DrawList::MeasureText(font(), c.text, size, c.maxWidth);
        EXPECT_NEAR(size2.y, c.lines * Line(size), 1e-3f);
        if (c.maxWidth > 0.f && std::string(c.text) != "W") {
            EXPECT_LE(size2.x, c.maxWidth);
        }
        // Wrapping moves glyphs, it never loses them.
        DrawList wrapped, plain;
        wrapped.AddText(font(), c.text, {0, 0}, size, Color::White(), TextAlign::Left, c.maxWidth);
        plain.AddText(font(), c.text, {0, 0}, size, Color::White());
        EXPECT_EQ(Quads(wrapped), Quads(plain));
    }
    EXPECT_NEAR(DrawList::MeasureText(font(), "one two three", size, oneTwo + 1.f).x, oneTwo, 1e-3f);
}

TEST_F(DrawListTextTest, TrailingSpacesTakeNoWidthAndEmptyTextNothing) {
    EXPECT_FLOAT_EQ(DrawList::MeasureText(font(), "ab   ", 30.f).x, DrawList::MeasureText(font(), "ab", 30.f).x);
    DrawList list;
    EXPECT_EQ(list.AddText(font(), "", {0, 0}, 30.f, Color::White()), glm::vec2(0.f, 0.f));
    EXPECT_EQ(list.AddText(font(), "abc", {0, 0}, 0.f, Color::White()), glm::vec2(0.f, 0.f));
    EXPECT_TRUE(list.Empty());
}

TEST_F(DrawListTextTest, Utf8IsDecodedAndBrokenBytesShowAsReplacement) {
    testsupport::ExpectLog(R"(FONT :: DejaVuSans\.ttf has no glyph for U\+\d+F\d+)");
    const float size = 40.f;
    EXPECT_NEAR(DrawList::MeasureText(font(), "\xE2\x82\xAC", size).x, Advance(U"\u20AC", size), 1e-3f);  // €
    EXPECT_NEAR(DrawList::MeasureText(font(), "\xF0\x9F\x94\xA5", size).x, Advance(U"\U0001F525", size), 1e-3f);
    const float replacement = Advance(U"\uFFFD", size);
    struct Case { const char* bytes; int replacements; };
    const Case cases[] = {
        {"\xFF", 1},              // never a UTF-8 byte
        {"\x80", 1},              // stray continuation
        {"\xE2\x82", 1},          // truncated at the end
        {"\xC0\xAF", 1},          // overlong '/'
        {"\xED\xA0\x80", 1},      // a UTF-16 surrogate
        {"\xE2\x82x", 1},         // truncated before an ASCII byte, which survives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        float expected = static_cast<float>(c.replacements) * replacement;
        if (std::string(c.bytes).back() == 'x') expected = Advance(U"\uFFFDx", size);
        EXPECT_NEAR(DrawList::MeasureText(font(), c.bytes, size).x, expected, 1e-2f);
    }
}

TEST_F(DrawListTextTest, TextOutsideTheClipIsDropped) {
    DrawList list;
    list.PushClip({0, 0, 100, Line(24.f) * 0.85f});
    list.AddText(font(), "top\nbelow the clip", {0, 0}, 24.f, Color::White());
    EXPECT_EQ(Quads(list), 3u);  // only "top"
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_TRUE(list.Commands()[0].clipped);
}

// A gradient tints each glyph's own corners over the text's colour, faded by alpha like it.
TEST_F(DrawListTextTest, AGradientTintsTheCornersOfEveryGlyph) {
    const Color base{1.f, 0.5f, 1.f, 1.f};
    const ColorGradient gradient{Color{1.f, 1.f, 0.f}, Color{0.f, 1.f, 1.f}, Color{1.f, 0.f, 0.f}, Color{0.f, 0.f, 1.f, 0.5f}};
    DrawList list;
    list.AddStyledText(font(), StyledText::Plain("HI", base, 20.f), {0.f, 0.f}, TextAlign::Left, 0.f, static_cast<std::size_t>(-1), 1.f, 0.f, 0.f, nullptr,
                       &gradient);
    ASSERT_EQ(Quads(list), 2u);
    const std::uint32_t corners[4] = {Color{1.f, 0.5f, 0.f}.ToRgba32(), Color{0.f, 0.5f, 1.f}.ToRgba32(), Color{0.f, 0.f, 1.f, 0.5f}.ToRgba32(),
                                      Color{1.f, 0.f, 0.f}.ToRgba32()};  // top left, top right, bottom right, bottom left
    for (std::size_t glyph = 0; glyph < 2; ++glyph)
        for (std::size_t corner = 0; corner < 4; ++corner) EXPECT_EQ(list.Vertices()[glyph * 4 + corner].color, corners[corner]) << glyph << corner;

    DrawList plain;
    plain.AddStyledText(font(), StyledText::Plain("H", base, 20.f), {0.f, 0.f});
    for (const Vertex& v : plain.Vertices()) EXPECT_EQ(v.color, base.ToRgba32()) << "no gradient: the text's one colour";
}

// A label draws from the layout it made the first time until its text, colour, size or width
// change: each frame's quads are those of a label laid out afresh.
TEST_F(DrawListTextTest, ALabelDrawsFromItsLayoutUntilItsTextOrWidthChange) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto make = [&](const std::string& text) -> engine::Label& {
        auto& label = rt.Scenes().CreateObject("label").AddComponent<engine::Label>();
        label.text = text;
        label.wrap = true;
        label.fontSize = 24.f;
        return label;
    };
    auto quads = [&](const engine::Label& label, const Rect& rect) {
        DrawList list;
        engine::UiDrawContext context{list, &font()};
        label.Draw(context, rect, 1.f);
        std::vector<float> out;
        for (const Vertex& v : list.Vertices()) out.insert(out.end(), {v.x, v.y, v.u, v.v, static_cast<float>(v.color)});
        return out;
    };
    const Rect wide{10.f, 20.f, 300.f, 80.f}, narrow{10.f, 20.f, 90.f, 80.f};
    engine::Label& kept = make("<color=red>Wood</color> twelve logs by the fire");
    const auto first = quads(kept, wide);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(quads(kept, wide), first);
    EXPECT_EQ(quads(kept, narrow), quads(make(kept.text), narrow)) << "a new width wraps anew";
    kept.text = "Stone";
    EXPECT_EQ(quads(kept, narrow), quads(make("Stone"), narrow)) << "a new text is laid out anew";
    kept.color = {0.f, 1.f, 0.f, 1.f};
    engine::Label& green = make("Stone");
    green.color = kept.color;
    EXPECT_EQ(quads(kept, narrow), quads(green, narrow)) << "a new colour too";
}

TEST(DrawListTextMissingFontTest, DrawsAndMeasuresNothing) {
    RenderLogCapture logs;
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/folder/Missing.ttf"));
    EXPECT_EQ(logs.Count(log::Level::Error, "Missing.ttf"), 1);
    DrawList list;
    EXPECT_EQ(list.AddText(font, "Hello", {0, 0}, 24.f, Color::White()), glm::vec2(0.f, 0.f));
    EXPECT_EQ(DrawList::MeasureText(font, "Hello", 24.f), glm::vec2(0.f, 0.f));
    EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace engine::render
