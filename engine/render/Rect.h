#pragma once

#include <algorithm>

namespace engine::render {

// Axis-aligned rectangle in canvas pixels: origin top-left, y grows down.
struct Rect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool IsEmpty() const { return w <= 0.f || h <= 0.f; }

    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < Right() && py < Bottom();
    }

    // Rects without area overlap nothing.
    constexpr bool Overlaps(const Rect& o) const {
        return !IsEmpty() && !o.IsEmpty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }

    // Empty (w or h = 0) when the two do not overlap.
    constexpr Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        const float right = std::min(Right(), o.Right());
        const float bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::render
