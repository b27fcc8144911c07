#pragma once

namespace campfire {

// The content positions a limited scroll view allows: x in [-MaxX, MinX], y in [-MaxY, MinY].
struct ScrollRectLimits {
    float MaxX = 0.f;
    float MinX = 0.f;
    float MaxY = 0.f;
    float MinY = 0.f;
};

}  // namespace campfire
