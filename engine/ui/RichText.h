#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/StyledText.h"

namespace engine {

// Reads the markup labels use: <color=#RRGGBB[AA]> or a colour name (white, black, red,
// green, blue, yellow, orange, grey) ... </color>, <size=N> (pixels) or <size=N%> (of the
// current size) ... </size>, <font="Headline-Bold"> ... </font> (the bold face; any other name
// is the regular face), <b> </b> <i> </i> (taken out).
// Tags nest; a closing tag closes the latest of its kind. Anything that is not a known tag is
// text, so "a < b" shows as written.
class RichText {
public:
    static render::StyledText Parse(std::string_view utf8, Color baseColor, float baseSize);
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
