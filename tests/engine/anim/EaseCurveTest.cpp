/*
 * Compares Easing::Evaluate with known values, within 1e-5. One test takes single points from a
 * table, including times outside 0 to 1, NaN and a number that names no curve; the other checks
 * both ends of a whole range of curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/EaseCurve.h"

namespace {

using engine::anim::EaseCurve;
using engine::anim::Easing;

struct Sample {
    EaseCurve curve;
    float t;
    float expected;
};

// Penner's formulas evaluated by hand at a few points.
TEST(EasingTest, CurvesAtSamplePoints) {
    // Sine and cosine of 45 degrees, which the sine curves reach at half of their quarter turn.
    const float s45 = std::sqrt(0.5f);
    // InExpo at 0 needs its own end value: the bare power 2^(10(t-1)) gives about 0.001 there, far
    // outside the tolerance. An unknown curve returns t unchanged, as 999 does with 0.3.
    const Sample samples[] = {
        {EaseCurve::Linear, 0.25f, 0.25f},
        {EaseCurve::InSine, 0.5f, 1.f - s45},
        {EaseCurve::OutSine, 0.5f, s45},
        {EaseCurve::InOutSine, 0.25f, (1.f - s45) / 2.f},
        {EaseCurve::InQuad, 0.5f, 0.25f},
        {EaseCurve::OutQuad, 0.5f, 0.75f},
        {EaseCurve::Unset, 0.5f, 0.75f},  // the default is OutQuad
        {EaseCurve::InOutQuad, 0.25f, 0.125f},
        {EaseCurve::InOutQuad, 0.75f, 0.875f},
        {EaseCurve::InCubic, 0.5f, 0.125f},
        {EaseCurve::OutCubic, 0.5f, 0.875f},
        {EaseCurve::InQuart, 0.5f, 0.0625f},
        {EaseCurve::OutQuint, 0.5f, 1.f - 0.03125f},
        {EaseCurve::InExpo, 0.f, 0.f},
        {EaseCurve::InExpo, 0.5f, std::pow(2.f, -5.f)},
        {EaseCurve::OutExpo, 1.f, 1.f},
        {EaseCurve::InOutExpo, 0.f, 0.f},
        {EaseCurve::InOutExpo, 1.f, 1.f},
        {EaseCurve::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {EaseCurve::OutBounce, 1.f, 1.f},
        {EaseCurve::OutBack, 1.f, 1.f},
        {EaseCurve::OutElastic, 1.f, 1.f},
        {EaseCurve::InSine, -3.f, 0.f},   // clamped
        {EaseCurve::OutSine, 7.f, 1.f},   // clamped
        {EaseCurve::OutQuad, NAN, 0.f},   // NaN counts as 0
        {static_cast<EaseCurve>(999), 0.3f, 0.3f},
    };
    for (const auto& s : samples)
        EXPECT_NEAR(Easing::Evaluate(s.curve, s.t), s.expected, 1e-5f)
            << "curve " << static_cast<int>(s.curve) << " at " << s.t;
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators from Linear to InOutBounce being consecutive; a curve numbered
    // after InOutBounce is not visited.
    for (int c = static_cast<int>(EaseCurve::Linear); c <= static_cast<int>(EaseCurve::InOutBounce); ++c) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<EaseCurve>(c), 0.f), 0.f, 1e-5f) << c;
        EXPECT_NEAR(Easing::Evaluate(static_cast<EaseCurve>(c), 1.f), 1.f, 1e-5f) << c;
    }
}

}  // namespace
