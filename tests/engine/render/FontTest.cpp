/*
 * Checks how a font file is found, loaded and turned into glyph cells in one growing atlas. Locate
 * yields a path or an empty one, Load reads the file, and GetGlyph renders a character on first
 * use and raises AtlasVersion. AtlasAt and Cell read pixels back through a glyph's atlas position,
 * so the tests can compare image content as well as metrics. Tests that need DejaVu Sans skip
 * themselves where it is not installed.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogWatch.h"

namespace engine::render {
namespace {

using testing::RenderLogCapture;

// Reads one byte per pixel, rows top to bottom. The cast makes the product a size_t, and x and y
// must lie inside the atlas because nothing checks them here.
std::uint8_t AtlasAt(const Font& font, int x, int y) {
    return font.AtlasPixels()[static_cast<size_t>(y) * font.AtlasWidth() + x];
}

// Copies the glyph's pixels out row by row, so the result can still be compared after the atlas
// has been resized. A glyph of width 0 gives an empty vector.
std::vector<std::uint8_t> Cell(const Font& font, const Font::Glyph& g) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) out.push_back(AtlasAt(font, g.atlasX + x, g.atlasY + y));
    return out;
}

TEST(FontTest, LocatePrefersTheShippedFolderThenTheSystem) {
    // The content folder does not exist, so only the system folder can answer.
    const auto system = Font::Locate("/nonexistent", "DejaVuSans.ttf");
    if (system.empty()) GTEST_SKIP() << "DejaVu fonts are not installed (package fonts-dejavu-core)";
    EXPECT_EQ(system, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    const ::testsupport::ScratchFolder scratch;
    const auto content = scratch.Path();
    std::filesystem::create_directories(content / "Fonts");
    std::filesystem::copy_file(system, content / "Fonts" / "DejaVuSans.ttf");
    // The same file now exists in both places, so the returned path shows which one wins.
    EXPECT_EQ(Font::Locate(content, "DejaVuSans.ttf"), content / "Fonts" / "DejaVuSans.ttf");

    RenderLogCapture logs;
    EXPECT_TRUE(Font::Locate(content, "NoSuchFont.ttf").empty());
    EXPECT_EQ(logs.Count(log::Level::Error, "NoSuchFont.ttf"), 1);
}

TEST(FontTest, BrokenFileFailsCleanly) {
    const ::testsupport::ScratchFolder scratch;
    const auto file = scratch / "broken.ttf";
    std::ofstream(file) << "not a font";
    RenderLogCapture logs;
    Font font;
    EXPECT_FALSE(font.Load(file));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(logs.Count(log::Level::Error, "broken.ttf"), 1);
    // A font that failed to load still answers lookups, with an empty glyph.
    EXPECT_EQ(font.GetGlyph(U'A').width, 0);
    EXPECT_FLOAT_EQ(font.LineHeight(), 0.f);
}

TEST(FontTest, GlyphsAreRenderedOnceAsDistanceFields) {
    testsupport::ExpectLog(R"(FONT :: DejaVuSans\.ttf has no glyph for U\+E\d+)");
    auto font = testing::LoadDejaVu();
    CAMPFIRE_REQUIRE_FONT(font);
    EXPECT_GT(font->Ascender(), 0.f);
    EXPECT_GT(font->Descender(), 0.f);
    EXPECT_GE(font->LineHeight(), font->Ascender() + font->Descender() - 1.f);  // metrics are whole pixels

    const auto before = font->AtlasVersion();
    const Font::Glyph& bar = font->GetGlyph(U'I');
    const auto afterFirst = font->AtlasVersion();
    EXPECT_GT(afterFirst, before);
    // Comparing addresses proves that the second lookup returns the stored entry, not an equal new
    // one.
    EXPECT_EQ(&font->GetGlyph(U'I'), &bar);  // cached
    EXPECT_EQ(font->AtlasVersion(), afterFirst);

    // 'I' is a solid bar: inside its middle the field is above the edge value, in the padding below.
    ASSERT_GT(bar.width, 2 * Font::kSpread);
    // A cell carries kSpread pixels of padding on both sides, so only a larger cell has ink in its
    // middle.
    ASSERT_GT(bar.height, 2 * Font::kSpread);
    EXPECT_GT(AtlasAt(*font, bar.atlasX + bar.width / 2, bar.atlasY + bar.height / 2), 128 + 8);
    EXPECT_LT(AtlasAt(*font, bar.atlasX + 1, bar.atlasY + 1), 96);
    EXPECT_GT(bar.advance, 0.f);

    const Font::Glyph& space = font->GetGlyph(U' ');
    EXPECT_GT(space.advance, 0.f);
    EXPECT_EQ(space.width, 0);

    // Characters the face lacks share its one "missing" glyph instead of filling the atlas.
    const Font::Glyph& missingA = font->GetGlyph(0xE000);
    const auto afterMissing = font->AtlasVersion();
    EXPECT_EQ(&font->GetGlyph(0xE001), &missingA);
    EXPECT_EQ(font->AtlasVersion(), afterMissing);
}

TEST(FontTest, AtlasGrowsDownwardsKeepingEarlierGlyphs) {
    testsupport::ExpectLog(R"(FONT :: DejaVuSans\.ttf has no glyph for U\+)");
    auto font = testing::LoadDejaVu();
    CAMPFIRE_REQUIRE_FONT(font);
    const Font::Glyph& a = font->GetGlyph(U'A');
    const auto cellOfA = Cell(*font, a);
    const int startHeight = font->AtlasHeight();
    // Latin, Greek and Cyrillic letters until the atlas has to grow.
    char32_t cp = 0x21;
    while (font->AtlasHeight() == startHeight && cp < 0x500) font->GetGlyph(cp++);
    ASSERT_GT(font->AtlasHeight(), startHeight);
    EXPECT_EQ(font->AtlasWidth(), Font::kAtlasWidth);
    EXPECT_EQ(font->AtlasPixels().size(), static_cast<size_t>(font->AtlasWidth()) * font->AtlasHeight());
    // Growing may move the pixel buffer but must leave the cell's content, found through its
    // glyph, unchanged.
    EXPECT_EQ(Cell(*font, font->GetGlyph(U'A')), cellOfA);
    // No two cached glyphs overlap.
    std::vector<const Font::Glyph*> glyphs;
    // Stops before cp, so it asks only for characters the loop above has already rendered.
    for (char32_t c = 0x21; c < cp; ++c)
        if (font->GetGlyph(c).width > 0) glyphs.push_back(&font->GetGlyph(c));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const auto* p = glyphs[i];
            const auto* q = glyphs[j];
            // Characters missing from the face share one glyph, so the same pointer can be listed
            // twice.
            if (p == q) continue;
            // Two cells are apart when one ends at or before the other's start on either axis.
            // Touching is allowed: x 0 with width 10 beside x 10 passes, since 10 <= 10.
            const bool apart = p->atlasX + p->width <= q->atlasX || q->atlasX + q->width <= p->atlasX ||
                               p->atlasY + p->height <= q->atlasY || q->atlasY + q->height <= p->atlasY;
            ASSERT_TRUE(apart) << "glyph cells " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace
}  // namespace engine::render
