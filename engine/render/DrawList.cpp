/*
 * Turns rectangles, images, meshes and text into one vertex array, one index array and a list of
 * draw commands, each covering a consecutive run of indices. An addition is checked against the
 * clip, CommandFor then extends the last command or opens a new one, and after that the vertices
 * are appended, transformed and indexed. That order matters, because a new command takes its start
 * from the current end of the index array. Plain text is wrapped by TextLayout and styled text by
 * StyledLayout or LaidOutText, and both end as one quad per drawn glyph. The transform, clip stack
 * and stencil state affect later additions, not geometry already stored.
 */
#include "engine/render/DrawList.h"
#include "engine/render/LaidOutText.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/StyledLayout.h"
#include "engine/render/StyledText.h"

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A no-break space (U+00A0) is not listed, so words joined by one stay on the same line.
bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

// A half-open range of the decoded text. The newline that ends a line belongs to no line: "ab\ncd"
// gives 0..2 and 3..5. The range may still hold trailing spaces that `width` leaves out.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0.f;
};

// Keeps a reference to the font, so the font must outlive the layout.
class TextLayout {
public:
    TextLayout(const Font& font, std::string_view utf8, float pixelSize)
        : _font(font), _scale(pixelSize / static_cast<float>(Font::kBaseSize)) {
        for (char32_t cp : DecodeUtf8(utf8)) {
            // Dropping '\r' makes "\r\n" a single break. Because characters are dropped here,
            // indices refer to Text(), not to the bytes passed in.
            if (cp == U'\r') continue;
            _text.push_back(cp == U'\t' ? U' ' : cp);
        }
    }

    const std::u32string& Text() const { return _text; }
    float Scale() const { return _scale; }

    // Kerning applies between neighbours on one line, so a line's first character gets none. The
    // same character can therefore have a different advance once a wrap moves the line's start.
    float Advance(size_t i, size_t lineBegin) const {
        float advance = _font.GetGlyph(_text[i]).advance;
        if (i > lineBegin) advance += _font.Kerning(_text[i - 1], _text[i]);
        return advance * _scale;
    }

    // Trailing spaces take no room: a wrapped line ends where its last word ends.
    float Width(size_t begin, size_t end) const {
        while (end > begin && IsSpace(_text[end - 1])) --end;
        float width = 0.f;
        for (size_t i = begin; i < end; ++i) width += Advance(i, begin);
        return width;
    }

    // Fills each line greedily. Empty text gives no lines, while a final newline gives an empty
    // last line: "a\n" yields 0..1 and 2..2. A maxWidth of 0 or less leaves newlines as the sole
    // breaks.
    std::vector<Line> BreakLines(float maxWidth) const {
        std::vector<Line> lines;
        if (_text.empty()) return lines;
        constexpr size_t kNone = static_cast<size_t>(-1);
        size_t lineBegin = 0;
        size_t lastSpace = kNone;
        float pen = 0.f;
        for (size_t i = 0; i < _text.size(); ++i) {
            const char32_t cp = _text[i];
            if (cp == U'\n') {
                lines.push_back({lineBegin, i, Width(lineBegin, i)});
                lineBegin = i + 1;
                lastSpace = kNone;
                pen = 0.f;
                continue;
            }
            float advance = Advance(i, lineBegin);
            // A space never triggers a wrap, so spaces may hang past the edge. Requiring i >
            // lineBegin leaves at least one character on the line even when a single glyph is
            // wider than maxWidth; without it the loop would emit empty lines.
            if (maxWidth > 0.f && !IsSpace(cp) && i > lineBegin && pen + advance > maxWidth) {
                if (lastSpace != kNone) {
                    lines.push_back({lineBegin, lastSpace, Width(lineBegin, lastSpace)});
                    lineBegin = lastSpace + 1;
                    while (lineBegin < i && IsSpace(_text[lineBegin])) ++lineBegin;
                } else {
                    // One word wider than the line: break inside it.
                    lines.push_back({lineBegin, i, Width(lineBegin, i)});
                    lineBegin = i;
                }
                lastSpace = kNone;
                pen = 0.f;
                // Characters between the break and i have moved to the new line, so the pen is
                // rebuilt from them. The advance is taken again because its kerning goes away if i
                // now starts the line.
                for (size_t k = lineBegin; k < i; ++k) pen += Advance(k, lineBegin);
                advance = Advance(i, lineBegin);
            }
            pen += advance;
            if (IsSpace(cp)) lastSpace = i;
        }
        lines.push_back({lineBegin, _text.size(), Width(lineBegin, _text.size())});
        return lines;
    }

private:
    const Font& _font;
    float _scale;
    std::u32string _text;
};

}  // namespace

// Invalid or truncated sequences become U+FFFD so that broken text still shows where it broke.
std::u32string DecodeUtf8(std::string_view text) {
    // Indexed by the number of continuation bytes. It rejects overlong forms: C0 80 decodes to 0,
    // which is below 0x80, and becomes U+FFFD.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};  // shortest form per length
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte's high bits tell how many continuation bytes follow. A stray continuation
        // byte, or a lead of F8 and above, is replaced on its own and decoding resumes at the next
        // byte.
        if (lead < 0x80) { cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1Fu; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0Fu; extra = 2; }
        else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07u; extra = 3; }
        else { out.push_back(kReplacement); ++i; continue; }
        size_t used = 1;
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            // The byte that breaks a sequence is not consumed, so E2 41 gives U+FFFD followed by
            // 'A'.
            if (i + used >= text.size() || (static_cast<unsigned char>(text[i + used]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3Fu);
            ++used;
        }
        if (!valid || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        out.push_back(cp);
        i += used;
    }
    return out;
}

StyledText StyledText::Plain(std::string_view utf8, Color color, float size) {
    StyledText t;
    t.text = DecodeUtf8(utf8);
    if (!t.text.empty()) t.runs.push_back({0, color, size});
    return t;
}

// Spaces count, line breaks do not: "a b\nc" gives 4.
std::size_t StyledText::VisibleCount() const {
    std::size_t n = 0;
    for (char32_t c : text)
        if (c != U'\n' && c != U'\r') ++n;
    return n;
}

// Clearing a vector keeps its capacity, so a list refilled every frame soon stops allocating.
// Clips left pushed are dropped too.
void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clips.clear();
    _transform = Affine2D{};
    ResetStencil();
}

// Merely stores the state; CommandFor compares it at the next addition. Changing it and changing
// it back with nothing drawn in between opens no command.
void DrawList::SetStencil(const StencilState& stencil, bool colorWrite) {
    _stencil = stencil;
    _colorWrite = colorWrite;
}

// The reference points into the clip stack, so a later PushClip or PopClip can invalidate it; copy
// the rect to keep it.
const Rect& DrawList::CurrentClip() const {
    static const Rect kNone{};
    return _clips.empty() ? kNone : _clips.back();
}

void DrawList::PushClip(const Rect& rect) {
    // Each entry is already cut by those below it, so the top one alone is in force and popping it
    // restores the former clip. Spans 0..100 and then 50..150 leave 50..100.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect));
}

void DrawList::PopClip() {
    if (_clips.empty()) {
        log::Warning("RENDER :: PopClip without a matching PushClip; ignored");
        return;
    }
    _clips.pop_back();
}

bool DrawList::ClippedAway(const Rect& rect) const {
    // The rect is in coordinates before the transform and the clip in canvas pixels, so the
    // transformed bounds are compared. A partly visible rect is kept whole; the clip stored in its
    // command covers the rest.
    return rect.IsEmpty() || (HasClip() && !_transform.Bounds(rect).Overlaps(CurrentClip()));
}

// texture kNoTexture: the addition samples no texture; font nullptr: no glyphs.
DrawCommand& DrawList::CommandFor(DrawMode mode, TextureId texture, const Font* font) {
    const bool clipped = HasClip();
    const Rect clip = clipped ? CurrentClip() : Rect{};
    // Just the last command can be extended, since its indices must stay consecutive and
    // submission order must hold. Sprites with textures A, B, A make three commands.
    if (!_commands.empty()) {
        DrawCommand& last = _commands.back();
        // The two tests differ: a command without a font can adopt one, but a command without a
        // texture never gains one. An image followed by a rect shares a command, while a rect
        // followed by a textured image needs two.
        const bool textureFits = texture == kNoTexture || last.texture == texture;
        const bool fontFits = font == nullptr || last.font == font || last.font == nullptr;
        if (textureFits && fontFits && last.clipped == clipped && last.clip == clip && last.stencil == _stencil &&
            last.colorWrite == _colorWrite) {
            // The mode stays as it was, so glyphs may sit in a Geometry command; the kind on each
            // vertex tells them apart.
            if (font) last.font = font;
            return last;
        }
    }
    DrawCommand& command = _commands.emplace_back();
    command.mode = mode;
    command.texture = texture;
    command.font = font;
    command.clipped = clipped;
    command.clip = clip;
    command.stencil = _stencil;
    command.colorWrite = _colorWrite;
    // Callers must add their indices after this call and raise indexCount by the same number, or
    // the command's range will not match its geometry.
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    return command;
}

// Corners top-left, top-right, bottom-right, bottom-left; two triangles sharing the diagonal.
void DrawList::AddQuad(const Rect& rect, const Rect& uv, std::uint32_t color, VertexKind kind) {
    const std::uint32_t corners[4] = {color, color, color, color};
    AddQuad(rect, uv, corners, kind);
}

// Expects CommandFor to have just been called, because the six indices are credited to the last
// command.
void DrawList::AddQuad(const Rect& rect, const Rect& uv, const std::uint32_t (&corners)[4], VertexKind kind) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({rect.x, rect.y, uv.x, uv.y, corners[0], kind});
    _vertices.push_back({rect.Right(), rect.y, uv.Right(), uv.y, corners[1], kind});
    _vertices.push_back({rect.Right(), rect.Bottom(), uv.Right(), uv.Bottom(), corners[2], kind});
    _vertices.push_back({rect.x, rect.Bottom(), uv.x, uv.Bottom(), corners[3], kind});
    if (!_transform.identity)
        for (auto v = _vertices.begin() + base; v != _vertices.end(); ++v) {
            // Both coordinates are read before either is overwritten, as a turned result depends
            // on the two together.
            const glm::vec2 p = _transform.Apply({v->x, v->y});
            v->x = p.x, v->y = p.y;
        }
    // With base 8 the quad adds 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + corner);
    _commands.back().indexCount += 6;
}

void DrawList::AddRect(const Rect& rect, Color color) {
    if (ClippedAway(rect)) return;
    CommandFor(DrawMode::Geometry, kNoTexture, nullptr);
    AddQuad(rect, {0.f, 0.f, 1.f, 1.f}, color.ToRgba32(), VertexKind::Flat);
}

void DrawList::AddImage(const Rect& rect, const Rect& uvRect, TextureId texture, Color color) {
    if (ClippedAway(rect)) return;
    CommandFor(DrawMode::Geometry, texture, nullptr);
    // Without a texture the quad must be Flat: it may have joined a command holding another
    // addition's texture, which Textured would sample.
    AddQuad(rect, uvRect, color.ToRgba32(), texture == kNoTexture ? VertexKind::Flat : VertexKind::Textured);
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, TextureId texture) {
    // Every check comes before anything is appended, so a rejected mesh leaves the list unchanged.
    // Fewer than three indices are ignored without a warning.
    if (vertices.empty() || indices.size() < 3) return;
    if (indices.size() % 3 != 0) {
        log::Warning("RENDER :: mesh index count " + std::to_string(indices.size()) + " is not whole triangles; mesh dropped");
        return;
    }
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            log::Warning("RENDER :: mesh index " + std::to_string(index) + " beyond its " +
                         std::to_string(vertices.size()) + " vertices; mesh dropped");
            return;
        }
    }
    // Meshes are not tested by their bounds as quads are; they are skipped here when the clip is
    // empty.
    if (HasClip() && CurrentClip().IsEmpty()) return;
    DrawCommand& command = CommandFor(DrawMode::Geometry, texture, nullptr);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // The span must not view this list's own vertices, since growing the vector could move them
    // during the copy.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    if (texture == kNoTexture)
        for (auto v = _vertices.begin() + base; v != _vertices.end(); ++v) v->kind = VertexKind::Flat;
    if (!_transform.identity)
        for (auto v = _vertices.begin() + base; v != _vertices.end(); ++v) {
            const glm::vec2 p = _transform.Apply({v->x, v->y});
            v->x = p.x, v->y = p.y;
        }
    // Shifts mesh-relative indices to list positions: with 100 vertices stored before, index 2
    // becomes 102.
    for (std::uint32_t index : indices) _indices.push_back(base + index);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

// Uses the same line breaking as AddText, so both report the same size for the same arguments. An
// empty last line still adds its height.
glm::vec2 DrawList::MeasureText(const Font& font, std::string_view utf8, float pixelSize, float maxWidth) {
    if (!font.IsLoaded() || pixelSize <= 0.f) return {0.f, 0.f};
    const TextLayout layout(font, utf8, pixelSize);
    const auto lines = layout.BreakLines(maxWidth);
    float width = 0.f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * font.LineHeight() * layout.Scale()};
}

glm::vec2 DrawList::AddText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize, Color color,
                            TextAlign align, float maxWidth) {
    if (!font.IsLoaded() || pixelSize <= 0.f) return {0.f, 0.f};
    const TextLayout layout(font, utf8, pixelSize);
    const auto lines = layout.BreakLines(maxWidth);
    const float scale = layout.Scale();
    const float lineHeight = font.LineHeight() * scale;
    const std::uint32_t rgba = color.ToRgba32();
    const std::u32string& text = layout.Text();

    float widest = 0.f;
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Line& line = lines[lineIndex];
        widest = std::max(widest, line.width);
        // Whole canvas pixels for the baseline and line start keep glyph edges steady as text
        // moves and crisp at the reference resolution.
        const float baseline =
            std::round(position.y + font.Ascender() * scale + static_cast<float>(lineIndex) * lineHeight);
        float pen = position.x;
        // A 40-pixel line at x 100 starts at 80 when centred and at 60 when right-aligned.
        if (align == TextAlign::Center) pen -= line.width * 0.5f;
        if (align == TextAlign::Right) pen -= line.width;
        pen = std::round(pen);
        for (size_t i = line.begin; i < line.end; ++i) {
            // Must follow the same kerning rule as TextLayout::Advance, or the drawn line would
            // not match the width used to align it.
            if (i > line.begin) pen += font.Kerning(text[i - 1], text[i]) * scale;
            const Font::Glyph& glyph = font.GetGlyph(text[i]);
            if (glyph.width > 0) {
                // The glyph's top is measured upwards from the baseline while canvas y grows
                // downwards, hence the subtraction.
                const Rect quad{pen + glyph.left * scale, baseline - glyph.top * scale,
                                static_cast<float>(glyph.width) * scale, static_cast<float>(glyph.height) * scale};
                if (!ClippedAway(quad)) {
                    CommandFor(DrawMode::Text, kNoTexture, &font);
                    AddQuad(quad,
                            {static_cast<float>(glyph.atlasX), static_cast<float>(glyph.atlasY),
                             static_cast<float>(glyph.width), static_cast<float>(glyph.height)},
                            rgba, VertexKind::Text);
                }
            }
            // The pen moves on for spaces and clipped glyphs too, so what follows keeps its place.
            pen += glyph.advance * scale;
        }
    }
    return {widest, static_cast<float>(lines.size()) * lineHeight};
}

}  // namespace engine::render

namespace engine::render {

glm::vec2 DrawList::MeasureStyledText(const Font& font, const StyledText& text, float maxWidth, const Font* bold) {
    if (!font.IsLoaded() || text.text.empty()) return {0.f, 0.f};
    const StyledLayout layout(font, text, bold);
    glm::vec2 size{0.f, 0.f};
    for (const auto& line : layout.BreakLines(maxWidth)) {
        size.x = std::max(size.x, line.width);
        // Line heights can differ, so they are summed: lines of 20 and 30 pixels give 50.
        size.y += line.height;
    }
    return size;
}

glm::vec2 DrawList::AddStyledText(const Font& font, const StyledText& text, glm::vec2 position, TextAlign align,
                                  float maxWidth, std::size_t maxVisible, float alpha, float boxHeight, float verticalAlign,
                                  const Font* bold, const ColorGradient* gradient) {
    if (!font.IsLoaded() || text.text.empty()) return {0.f, 0.f};
    // This layout lasts for one call; drawing goes through the overload below, so both forms place
    // glyphs alike.
    LaidOutText laidOut;
    laidOut.Build(font, text, maxWidth, bold);
    return AddStyledText(font, laidOut, position, align, maxVisible, alpha, boxHeight, verticalAlign, gradient);
}

glm::vec2 DrawList::AddStyledText(const Font& font, const LaidOutText& text, glm::vec2 position, TextAlign align,
                                  std::size_t maxVisible, float alpha, float boxHeight, float verticalAlign,
                                  const ColorGradient* gradient) {
    if (!font.IsLoaded() || text.Characters().empty()) return {0.f, 0.f};
    const auto& lines = text.Lines();
    const auto& chars = text.Characters();
    glm::vec2 size{0.f, 0.f};
    std::size_t shown = 0;
    float top = position.y;
    if (boxHeight > 0.f) {
        float total = 0.f;
        for (const auto& line : lines) total += line.height;
        // A 60-pixel block in a 100-pixel box at 0.5 moves down 20. A 140-pixel block moves up 20
        // and spills evenly over both edges.
        top += (boxHeight - total) * verticalAlign;
    }
    for (const auto& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
        const float baseline = std::round(top + line.ascent);
        top += line.height;
        float pen = position.x;
        if (align == TextAlign::Center) pen -= line.width * 0.5f;
        if (align == TextAlign::Right) pen -= line.width;
        pen = std::round(pen);
        for (size_t i = line.begin; i < line.end; ++i) {
            // Leaves the character loop alone; the remaining lines still add to the size, so it
            // stays constant while text is revealed.
            if (shown >= maxVisible) break;
            // Counted before the visibility test, so spaces use up the limit: a maxVisible of 3 on
            // "a bc" draws 'a' and 'b'.
            ++shown;
            const LaidOutText::Character& ch = chars[i];
            if (i > line.begin) pen += ch.kerning;
            Color c = ch.color;
            c.a *= alpha;
            if (ch.shown && c.a > 0.f) {
                const Rect quad{pen + ch.left, baseline - ch.top, ch.width, ch.height};
                if (!ClippedAway(quad)) {
                    // A change of face cannot join a command that already has another font, so
                    // regular, bold, regular text takes three commands.
                    CommandFor(DrawMode::Text, kNoTexture, ch.face ? ch.face : &font);
                    if (gradient) {
                        // Multiplies the corner into the faded character colour, alpha included:
                        // 0.5 times 0.5 gives 0.25, and a white opaque corner changes nothing.
                        auto tint = [&c](const Color& corner) { return Color{c.r * corner.r, c.g * corner.g, c.b * corner.b, c.a * corner.a}.ToRgba32(); };
                        const std::uint32_t corners[4] = {tint(gradient->topLeft), tint(gradient->topRight), tint(gradient->bottomRight),
                                                          tint(gradient->bottomLeft)};
                        AddQuad(quad, ch.atlas, corners, VertexKind::Text);
                    } else {
                        AddQuad(quad, ch.atlas, c.ToRgba32(), VertexKind::Text);
                    }
                }
            }
            pen += ch.advance;
        }
        // A line break counts as nothing for the reveal.
    }
    return size;
}

}  // namespace engine::render
