#pragma once

#include "engine/math/Color.h"

namespace engine {

// Four corner colours of a glyph or a quad; each multiplies the colour it is laid over.
struct ColorGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();

    friend constexpr bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

}  // namespace engine
