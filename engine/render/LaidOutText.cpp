/*
 * Copies the result of a StyledLayout into plain lines and characters, with every metric already
 * scaled for drawing. Build also records the font ids and the width, which BuiltFor compares
 * later. The characters keep pointers to their fonts, so those fonts must outlive the layout.
 */
#include "engine/render/LaidOutText.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/StyledLayout.h"
#include "engine/render/StyledText.h"

namespace engine::render {

void LaidOutText::Build(const Font& font, const StyledText& text, float maxWidth, const Font* bold) {
    // Set before the early return, so an empty text or an unloaded font also counts as built and
    // is not retried every frame.
    _built = true;
    _fontId = font.Id();
    _boldId = bold ? bold->Id() : 0;
    _maxWidth = maxWidth;
    _lines.clear();
    _characters.clear();
    if (!font.IsLoaded() || text.text.empty()) return;
    const StyledLayout layout(font, text, bold);
    const std::u32string& chars = layout.Text();
    // One entry per character of the text, so line ranges index it directly; a character in no
    // line stays not shown.
    _characters.resize(chars.size());
    for (const auto& line : layout.BreakLines(maxWidth)) {
        _lines.push_back({line.begin, line.end, line.width, line.ascent, line.height});
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Character& c = _characters[i];
            const float scale = layout.Scale(i);
            const Font& face = layout.FontAt(i);
            c.face = &face;
            if (i > line.begin) c.kerning = layout.Kerning(i) * scale;
            const Font::Glyph& glyph = face.GetGlyph(chars[i]);
            c.left = glyph.left * scale;
            c.top = glyph.top * scale;
            c.width = static_cast<float>(glyph.width) * scale;
            c.height = static_cast<float>(glyph.height) * scale;
            c.advance = glyph.advance * scale;
            // Left unscaled and in pixels, not as fractions of the atlas, whose height may still
            // grow.
            c.atlas = {static_cast<float>(glyph.atlasX), static_cast<float>(glyph.atlasY), static_cast<float>(glyph.width),
                       static_cast<float>(glyph.height)};
            c.shown = glyph.width > 0 && scale > 0.f;
            c.color = layout.ColorAt(i);
        }
    }
}

bool LaidOutText::BuiltFor(const Font& font, float maxWidth, const Font* bold) const {
    return _built && _fontId == font.Id() && _boldId == (bold ? bold->Id() : 0) && _maxWidth == maxWidth;
}

// Lines of 100x20 and 60x30 give 100x50; no lines give zero.
glm::vec2 LaidOutText::Size() const {
    glm::vec2 size{0.f, 0.f};
    for (const auto& line : _lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace engine::render
