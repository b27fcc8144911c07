/*
 * Turns marked-up UTF-8 into plain code points plus style runs, in one pass from left to right.
 * Separate stacks hold colour, size and face; their tops are the current style. A known tag that
 * carries a style pushes or pops one stack, and the style is then recorded as a run beginning at
 * the present text length. Whatever is not recognised is copied as text, one character at a time.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// -1 marks a character that is no hex digit; ParseColor tests for it before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds A to Z only; accented capitals and other scripts pass unchanged, so matching does not
// depend on a locale.
std::u32string Lower(std::u32string_view s) {
    std::u32string out(s);
    for (char32_t& c : out)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    return out;
}

// Lower case, as tags are compared.
constexpr std::u32string_view kBoldFace = U"headline-bold";

// A character beyond ASCII becomes '?', which fits no colour name or number, so the tag holding it
// fails to match and stays text.
std::string Narrow(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
    // One surrounding pair of quotes is dropped. The length test keeps a lone quote from serving
    // as both the opening and the closing one.
    if (!text.empty() && text.front() == '"' && text.size() >= 2 && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour and only eight digits replace it.
        float channels[4] = {1.f, 1.f, 1.f, 1.f};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // The pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", {1.f, 1.f, 1.f, 1.f}},   {"black", {0.f, 0.f, 0.f, 1.f}},     {"red", {1.f, 0.f, 0.f, 1.f}},
        {"green", {0.f, 1.f, 0.f, 1.f}},   {"blue", {0.f, 0.f, 1.f, 1.f}},      {"yellow", {1.f, 0.92f, 0.016f, 1.f}},
        {"orange", {1.f, 0.65f, 0.f, 1.f}}, {"grey", {0.5f, 0.5f, 0.5f, 1.f}}, {"gray", {0.5f, 0.5f, 0.5f, 1.f}},
    };
    // The comparison is exact, so a direct caller must pass lower case; Parse has already lowered
    // the tag.
    for (const Named& n : kNames)
        if (n.name == text) return n.color;
    return std::nullopt;
}

render::StyledText RichText::Parse(std::string_view utf8, Color baseColor, float baseSize) {
    const std::u32string source = render::DecodeUtf8(utf8);
    render::StyledText out;
    // Each stack keeps its base entry at the bottom and closing tags never pop it, so back() is
    // valid throughout.
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    std::vector<bool> bolds{false};
    auto style = [&] {
        const Color c = colors.back();
        const float s = sizes.back();
        const bool b = bolds.back();
        // A run that has no characters yet is restyled in place, so "<color=red><size=20>x" yields
        // one run at 0 rather than three.
        if (!out.runs.empty() && out.runs.back().begin == out.text.size()) {
            out.runs.back().color = c;
            out.runs.back().size = s;
            out.runs.back().bold = b;
        } else if (out.runs.empty() || out.runs.back().color != c || out.runs.back().size != s || out.runs.back().bold != b) {
            out.runs.push_back({out.text.size(), c, s, b});
        }
    };
    // Text ahead of the first tag needs a run at 0 in the base style.
    style();
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == U'<') {
            const std::size_t close = source.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::u32string tag = Lower(std::u32string_view(source).substr(i + 1, close - i - 1));
                bool known = true;
                if (tag == U"/color") {
                    // A closing tag with nothing to close still counts as known: it vanishes from
                    // the text and the base stays.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == U"/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag == U"/font") {
                    if (bolds.size() > 1) bolds.pop_back();
                } else if (tag.rfind(U"font=", 0) == 0) {
                    // A face by name: the headline face is the bold one; any other is the regular face.
                    std::u32string name = tag.substr(5);
                    if (name.size() >= 2 && name.front() == U'"' && name.back() == U'"') name = name.substr(1, name.size() - 2);
                    bolds.push_back(name == kBoldFace);
                } else if (tag == U"b" || tag == U"/b" || tag == U"i" || tag == U"/i") {
                } else if (tag.rfind(U"color=", 0) == 0) {
                    // Colour names are case-blind; hex digits too.
                    const auto c = ParseColor(Narrow(std::u32string_view(tag).substr(6)));
                    if (c) colors.push_back(*c);
                    else known = false;
                } else if (tag.rfind(U"size=", 0) == 0) {
                    std::string value = Narrow(std::u32string_view(tag).substr(5));
                    const bool percent = !value.empty() && value.back() == '%';
                    if (percent) value.pop_back();
                    float v = 0.f;
                    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                    // The number must use up the whole value, so "12px" stays text. The limit of
                    // 1000 applies to the number as written, before a percentage is taken: 50%
                    // inside size 40 gives 20, and 50% again inside that gives 10.
                    if (ec == std::errc() && ptr == value.data() + value.size() && std::isfinite(v) && v >= 0.f && v <= 1000.f)
                        sizes.push_back(percent ? sizes.back() * v / 100.f : v);
                    else known = false;
                } else {
                    known = false;
                }
                if (known) {
                    style();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' itself is copied when a tag is refused, so a real tag further on is still
        // found: in "a < b <size=9>" the first try reads up to the '>' and fails, and the second
        // '<' then matches.
        out.text.push_back(source[i++]);
    }
    // A tag at the very end leaves a run that covers no characters, which is dropped; empty text
    // has no runs at all.
    if (out.text.empty()) out.runs.clear();
    else if (out.runs.size() > 1 && out.runs.back().begin == out.text.size()) out.runs.pop_back();
    return out;
}

}  // namespace engine
