#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/StyledText.h"

namespace engine::render {

// Lays out text whose characters each have a size and colour. Lines are as tall as their
// largest character; a line's glyphs share its baseline. Trailing spaces take no room. Bold
// characters take the bold face when one is given, else the regular one.
class StyledLayout {
public:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0.f;
        float ascent = 0.f, height = 0.f;
    };

    StyledLayout(const Font& font, const StyledText& styled, const Font* bold = nullptr);

    const std::u32string& Text() const { return _text; }
    float Scale(std::size_t i) const { return _scale[i]; }
    Color ColorAt(std::size_t i) const { return _color[i]; }
    const Font& FontAt(std::size_t i) const { return *_fonts[i]; }
    // Kerning only between two characters of one face.
    float Kerning(std::size_t i) const;
    float Advance(std::size_t i, std::size_t lineBegin) const;
    // maxWidth > 0 wraps at spaces (or inside a word longer than a line); '\n' always breaks.
    std::vector<Line> BreakLines(float maxWidth) const;

private:
    Line Finish(std::size_t begin, std::size_t end, std::size_t breakAt) const;

    const Font& _font;
    std::u32string _text;
    std::vector<float> _scale;
    std::vector<Color> _color;
    std::vector<const Font*> _fonts;
};

}  // namespace engine::render
