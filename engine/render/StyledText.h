#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine::render {

// Invalid or truncated UTF-8 becomes U+FFFD, so broken text still shows where it broke.
std::u32string DecodeUtf8(std::string_view text);

// Text whose characters carry their own colour and size: the output of the rich-text parser.
struct StyledText {
    struct Run {
        std::size_t begin = 0;  // first character of the run; a run lasts until the next one
        Color color = Color::White();
        float size = 28.f;
        bool bold = false;  // drawn with the bold face where one is loaded
    };
    std::u32string text;
    std::vector<Run> runs;  // ascending `begin`, the first at 0 when text is not empty

    // Plain text in one style.
    static StyledText Plain(std::string_view utf8, Color color, float size);
    // Characters that draw something or take room, not line breaks: what a typewriter counts.
    std::size_t VisibleCount() const;
};

}  // namespace engine::render
