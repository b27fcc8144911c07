#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"

namespace engine::render {

class Font;
struct StyledText;

// A styled text laid out once for a font and a wrap width: its lines and, per character, the
// glyph's place, size and colour. Whoever draws the same text frame after frame keeps one and
// builds it again only when the text, the font or the width change, so the frame does not
// break lines or look glyphs up (DrawList::AddStyledText draws it).
class LaidOutText {
public:
    struct Line {
        std::size_t begin = 0, end = 0;  // characters
        float width = 0.f;
        float ascent = 0.f, height = 0.f;
    };
    struct Character {
        float kerning = 0.f;  // before it, from the character before on its line (scaled)
        float left = 0.f, top = 0.f, width = 0.f, height = 0.f, advance = 0.f;  // scaled
        Rect atlas;  // the glyph's atlas pixels
        bool shown = false;  // a glyph with pixels at a size above zero
        Color color;
        const Font* face = nullptr;  // the face its glyph is from (bold runs)
    };

    void Build(const Font& font, const StyledText& text, float maxWidth, const Font* bold = nullptr);
    // Whether it was built for these faces and width (the caller knows whether the text changed).
    bool BuiltFor(const Font& font, float maxWidth, const Font* bold = nullptr) const;
    void Reset() { _built = false; }

    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Character>& Characters() const { return _characters; }
    // Widest line by the lines' height.
    glm::vec2 Size() const;

private:
    bool _built = false;
    std::uint32_t _fontId = 0;
    std::uint32_t _boldId = 0;
    float _maxWidth = 0.f;
    std::vector<Line> _lines;
    std::vector<Character> _characters;
};

}  // namespace engine::render
