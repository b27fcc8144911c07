#pragma once

namespace campfire {

// The allowed anchored positions of a scroll view's content: x in [-MaxX, MinX], y in
// [-MaxY, MinY]. Owned by the window that computes it; the view reads it at every clamp.
struct ScrollRectLimits {
    float MaxX = 0.f;
    float MinX = 0.f;
    float MaxY = 0.f;
    float MinY = 0.f;
};

}  // namespace campfire
