#include "ui/tweens/Ease.h"

#include <cmath>

#include <tweeny/easing.h>

namespace campfire {

// tweeny's power curves give the same single-precision results as the formulas written here
// for the in, out and higher in-out curves; easeInOut_x2's second half and the custom curves
// are written out because tweeny has no such form.
float Ease::Do(float t, EaseType type) {
    if (!(t > 0.f)) t = 0.f;
    if (t > 1.f) t = 1.f;
    using E = tweeny::easing;
    switch (type) {
        case EaseType::instant: return 1.f;
        case EaseType::linear: return t;
        case EaseType::easeIn_x2: return E::quadraticIn.run(t, 0.f, 1.f);
        case EaseType::easeOut_x2: return E::quadraticOut.run(t, 0.f, 1.f);
        case EaseType::easeInOut_x2: return t < 0.5f ? 2.f * t * t : t * (4.f - 2.f * t) - 1.f;
        case EaseType::easeIn_x3: return E::cubicIn.run(t, 0.f, 1.f);
        case EaseType::easeOut_x3: return E::cubicOut.run(t, 0.f, 1.f);
        case EaseType::easeInOut_x3: return E::cubicInOut.run(t, 0.f, 1.f);
        case EaseType::easeIn_x4: return E::quarticIn.run(t, 0.f, 1.f);
        case EaseType::easeOut_x4: return E::quarticOut.run(t, 0.f, 1.f);
        case EaseType::easeInOut_x4: return E::quarticInOut.run(t, 0.f, 1.f);
        case EaseType::easeIn_x5: return E::quinticIn.run(t, 0.f, 1.f);
        case EaseType::easeOut_x5: return E::quinticOut.run(t, 0.f, 1.f);
        case EaseType::easeInOut_x5: return E::quinticInOut.run(t, 0.f, 1.f);
        case EaseType::custom_easeInOverSize: {
            const float t3 = t * t * t;
            return 5.f * (1.2f * t3 - t3 * t);
        }
        case EaseType::custom_easeInOverSize_x15: {
            const float s = std::sin(2.18f * t);
            return 1.5f * s * s;
        }
    }
    return t;
}

}  // namespace campfire
