#pragma once

#include "ui/tweens/EaseType.h"

namespace campfire {

// The easing of routines that time their own motion (squashes, camera moves, flying drops,
// the loading bar). Single precision throughout; t is clamped to [0, 1] (NaN counts as 0).
class Ease {
public:
    Ease() = delete;
    static float Do(float t, EaseType type);
};

}  // namespace campfire
