/*
 * Maps a tween's progress to an eased value by picking one tweeny easing function and running it
 * from 0 to 1. Evaluate keeps no state; it clamps the progress first, so the curves see only 0..1,
 * and it pins the ends that the exponential curves would miss.
 */
#include "engine/anim/EaseCurve.h"

#include <cmath>

#include <tweeny/easing.h>

namespace engine::anim {

float Easing::Evaluate(EaseCurve curve, float t) {
    // Written as a negation because every ordered comparison with NaN is false: a test for t <= 0
    // would let NaN through to the curves.
    if (!(t > 0.f)) t = 0.f;  // also NaN
    if (t > 1.f) t = 1.f;
    using E = tweeny::easing;
    switch (curve) {
        // Calls itself once with OutQuad, which is not Unset, so the recursion ends there: 0.5
        // gives 0.75.
        case EaseCurve::Unset: return Evaluate(kDefaultEase, t);
        case EaseCurve::Linear: return E::linear.run(t, 0.f, 1.f);
        case EaseCurve::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
        case EaseCurve::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case EaseCurve::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
        case EaseCurve::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
        case EaseCurve::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
        case EaseCurve::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
        case EaseCurve::InQuart: return E::quarticIn.run(t, 0.f, 1.f);
        case EaseCurve::OutQuart: return E::quarticOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutQuart: return E::quarticInOut.run(t, 0.f, 1.f);
        case EaseCurve::InQuint: return E::quinticIn.run(t, 0.f, 1.f);
        case EaseCurve::OutQuint: return E::quinticOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutQuint: return E::quinticInOut.run(t, 0.f, 1.f);
        // tweeny's exponential curves stop short of the ends (2^-10); a tween must land exactly.
        case EaseCurve::InExpo: return t <= 0.f ? 0.f : E::exponentialIn.run(t, 0.f, 1.f);
        // 1 - 2^(-10t) is already 0 at the start, so only the end is pinned; unpinned it would
        // give 1023/1024, about 0.999.
        case EaseCurve::OutExpo: return t >= 1.f ? 1.f : E::exponentialOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutExpo:
            return t <= 0.f ? 0.f : (t >= 1.f ? 1.f : E::exponentialInOut.run(t, 0.f, 1.f));
        case EaseCurve::InCirc: return E::circularIn.run(t, 0.f, 1.f);
        case EaseCurve::OutCirc: return E::circularOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutCirc: return E::circularInOut.run(t, 0.f, 1.f);
        // The back and elastic curves overshoot by design, so the result can leave 0..1 although t
        // cannot.
        case EaseCurve::InBack: return E::backIn.run(t, 0.f, 1.f);
        case EaseCurve::OutBack: return E::backOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
        case EaseCurve::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
        case EaseCurve::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
        case EaseCurve::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
        case EaseCurve::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
        case EaseCurve::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
    }
    // Reached only by a value outside the enumeration. With no default label, the compiler can
    // warn when a new curve has no case.
    return t;
}

}  // namespace engine::anim
