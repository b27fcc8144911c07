/*
 * Turns styled text into parallel per-character arrays of glyph, scale, colour and face, then
 * measures and wraps them into lines. The constructor fills the arrays; BreakLines walks them with
 * Advance, and Finish closes each line with its width and height. Positions index the stored text,
 * which has no '\r', so they can differ from positions in the source text.
 */
#include "engine/render/StyledLayout.h"

#include <algorithm>

namespace engine::render {
namespace {
bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }
}  // namespace

// The layout keeps a reference to the regular face and pointers to both, so the fonts must outlive
// it.
StyledLayout::StyledLayout(const Font& font, const StyledText& styled, const Font* bold) : _font(font) {
    if (bold && !bold->IsLoaded()) bold = nullptr;
    _text.reserve(styled.text.size());
    _fonts.reserve(styled.text.size());
    _scale.reserve(styled.text.size());
    _color.reserve(styled.text.size());
    std::size_t run = 0;
    for (std::size_t i = 0; i < styled.text.size(); ++i) {
        while (run + 1 < styled.runs.size() && styled.runs[run + 1].begin <= i) ++run;
        const char32_t cp = styled.text[i];
        if (cp == U'\r') continue;
        const StyledText::Run style = styled.runs.empty() ? StyledText::Run{} : styled.runs[run];
        _text.push_back(cp == U'\t' ? U' ' : cp);
        // A negative size counts as zero.
        _scale.push_back(std::max(0.f, style.size) / static_cast<float>(Font::kBaseSize));
        _color.push_back(style.color);
        _fonts.push_back(style.bold && bold ? bold : &font);
    }
}

float StyledLayout::Kerning(std::size_t i) const {
    if (i == 0 || _fonts[i - 1] != _fonts[i]) return 0.f;
    return _fonts[i]->Kerning(_text[i - 1], _text[i]);
}

// The line's first character gets no kerning, since nothing stands before it; otherwise the pair's
// kerning is scaled by the right-hand character.
float StyledLayout::Advance(std::size_t i, std::size_t lineBegin) const {
    float advance = _fonts[i]->GetGlyph(_text[i]).advance;
    if (i > lineBegin) advance += Kerning(i);
    return advance * _scale[i];
}

std::vector<StyledLayout::Line> StyledLayout::BreakLines(float maxWidth) const {
    std::vector<Line> lines;
    if (_text.empty()) return lines;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lineBegin = 0, lastSpace = kNone;
    float pen = 0.f;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        const char32_t cp = _text[i];
        if (cp == U'\n') {
            lines.push_back(Finish(lineBegin, i, i));
            lineBegin = i + 1;
            lastSpace = kNone;
            pen = 0.f;
            continue;
        }
        float advance = Advance(i, lineBegin);
        // With advances of 10 and maxWidth 35, "ab cd" reaches 40 at 'c', so the line ends at the
        // space and 'c' starts the next.
        if (maxWidth > 0.f && !IsSpace(cp) && i > lineBegin && pen + advance > maxWidth) {
            if (lastSpace != kNone) {
                lines.push_back(Finish(lineBegin, lastSpace, lastSpace));
                lineBegin = lastSpace + 1;
                while (lineBegin < i && IsSpace(_text[lineBegin])) ++lineBegin;
            } else {
                lines.push_back(Finish(lineBegin, i, i));  // one word wider than the line
                lineBegin = i;
            }
            lastSpace = kNone;
            pen = 0.f;
            // The carried characters are measured again, because the new first one loses its
            // kerning.
            for (std::size_t k = lineBegin; k < i; ++k) pen += Advance(k, lineBegin);
            advance = Advance(i, lineBegin);
        }
        pen += advance;
        if (IsSpace(cp)) lastSpace = i;
    }
    // Text ending in '\n' gets a last empty line here.
    lines.push_back(Finish(lineBegin, _text.size(), _text.size()));
    return lines;
}

// An empty line takes its height from the character that ended it.
StyledLayout::Line StyledLayout::Finish(std::size_t begin, std::size_t end, std::size_t breakAt) const {
    Line line{begin, end};
    std::size_t last = end;
    while (last > begin && IsSpace(_text[last - 1])) --last;
    float scale = 0.f;
    for (std::size_t i = begin; i < end; ++i) scale = std::max(scale, _scale[i]);
    // breakAt may equal the text size, so it is clamped to the last character.
    if (begin == end && !_scale.empty()) scale = _scale[std::min(breakAt, _scale.size() - 1)];
    for (std::size_t i = begin; i < last; ++i) line.width += Advance(i, begin);
    line.ascent = _font.Ascender() * scale;
    line.height = _font.LineHeight() * scale;
    return line;
}

}  // namespace engine::render
