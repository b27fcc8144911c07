/*
 * Compares the easing function with formulas written out here, over a fine grid for each type,
 * then with literal values and at the points where curves join or pass 1. The grid test demands
 * exact equality for all but the two custom curves. The literal table does not go through the
 * local formulas, so a mistake shared by both sides would still show there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/tweens/Ease.h"

namespace {

using campfire::Ease;
using campfire::EaseType;

// The formulas as written for the routines, in single precision.
float Formula(float t, EaseType type) {
    // A NaN fails both comparisons and would pass through unchanged, so the NaN case is covered by
    // the literal table and not by this function.
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    // Runs from -1 to 0 and gives the ease-out curves as mirrored ease-ins: at t = 0.5, a is -0.5
    // and the cubic gives -0.125 + 1 = 0.875.
    const float a = t - 1.f;
    switch (type) {
        case EaseType::instant: return 1.f;
        case EaseType::easeIn_x2: return t * t;
        case EaseType::easeOut_x2: return t * (2.f - t);
        case EaseType::easeInOut_x2: return t < 0.5f ? 2.f * t * t : t * (4.f - 2.f * t) - 1.f;
        case EaseType::easeIn_x3: return t * t * t;
        case EaseType::easeOut_x3: return a * a * a + 1.f;
        // Since 2t - 2 is 2a, the second half is 4a³ + 1: at 0.75 that is -0.0625 + 1 = 0.9375.
        // The order of the factors affects rounding, and the result is compared exactly.
        case EaseType::easeInOut_x3: return t < 0.5f ? 4.f * t * t * t : a * (2.f * t - 2.f) * (2.f * t - 2.f) + 1.f;
        case EaseType::easeIn_x4: return t * t * t * t;
        case EaseType::easeOut_x4: return 1.f - a * a * a * a;
        case EaseType::easeInOut_x4: return t < 0.5f ? 8.f * t * t * t * t : 1.f - 8.f * a * a * a * a;
        case EaseType::easeIn_x5: return t * t * t * t * t;
        case EaseType::easeOut_x5: return a * a * a * a * a + 1.f;
        case EaseType::easeInOut_x5: return t < 0.5f ? 16.f * t * t * t * t * t : 16.f * a * a * a * a * a + 1.f;
        // Rises above 1 before settling: it peaks at t = 0.9 with 5 * (0.8748 - 0.6561) = 1.0935
        // and ends at 5 * 0.2 = 1.
        case EaseType::custom_easeInOverSize: return 5.f * (1.2f * t * t * t - t * t * t * t);
        // Peaks at 1.5 where 2.18t reaches a quarter turn, near t = 0.7205, and ends slightly
        // above 1, at about 1.0089.
        case EaseType::custom_easeInOverSize_x15: return 1.5f * std::sin(2.18f * t) * std::sin(2.18f * t);
        default: return t;
    }
}

// The power curves come from tweeny: this proves they give the formulas' single-precision
// results bit for bit over the range (and the written-out curves stay within rounding).
TEST(EaseTest, EveryTypeFollowsItsFormulaAcrossTheRange) {
    for (int type = 0; type <= 15; ++type) {
        const bool custom = type >= 14;
        // Thousandths from -0.01 to 1.01, so clamping is exercised on both sides as well.
        for (int i = -10; i <= 1010; ++i) {
            const float t = static_cast<float>(i) / 1000.f;
            const float got = Ease::Do(t, static_cast<EaseType>(type));
            const float want = Formula(t, static_cast<EaseType>(type));
            if (custom)
                EXPECT_NEAR(got, want, 1e-6f) << "type " << type << " t " << t;
            else
                EXPECT_EQ(got, want) << "type " << type << " t " << t;
        }
    }
}

TEST(EaseTest, SamplePointsAndEdges) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    const Case cases[] = {
        {EaseType::instant, 0.f, 1.f},
        {EaseType::linear, 0.3f, 0.3f},
        {static_cast<EaseType>(42), 0.3f, 0.3f},  // unknown values are linear
        {static_cast<EaseType>(-1), 0.7f, 0.7f},
        {EaseType::easeIn_x2, -2.f, 0.f},          // clamped below
        {EaseType::easeOut_x3, 5.f, 1.f},          // clamped above
        {EaseType::easeIn_x3, NAN, 0.f},           // NaN counts as 0
        {EaseType::easeInOut_x2, 0.5f, 0.5f},      // second formula at exactly 0.5
        {EaseType::easeInOut_x2, 0.25f, 0.125f},
        {EaseType::easeOut_x2, 0.5f, 0.75f},
        {EaseType::easeInOut_x3, 0.75f, 0.9375f},
        {EaseType::easeOut_x4, 0.5f, 0.9375f},
        {EaseType::easeInOut_x5, 0.25f, 0.015625f},
        {EaseType::custom_easeInOverSize, 0.9f, 1.0935f},
        {EaseType::custom_easeInOverSize, 1.f, 1.f},
        {EaseType::custom_easeInOverSize_x15, 0.7205f, 1.5f},
        {EaseType::custom_easeInOverSize_x15, 1.f, 1.0089f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Ease::Do(c.t, c.type), c.expected, 1e-4f) << static_cast<int>(c.type) << " at " << c.t;
}

TEST(EaseTest, InOutTypesMeetAtTheMiddleAndOverSizeCrossesOneWhereExpected) {
    for (EaseType type : {EaseType::easeInOut_x2, EaseType::easeInOut_x3, EaseType::easeInOut_x4,
                          EaseType::easeInOut_x5}) {
        // The two arguments fall on either side of the switch between formulas, so a jump at the
        // join would show here.
        EXPECT_NEAR(Ease::Do(0.4999999f, type), Ease::Do(0.5f, type), 1e-5f) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(Ease::Do(0.5f, type), 0.5f);
    }
    // The pairs bracket the crossing of 1: the first curve gives about 0.9966 at 0.78 and 1.0038
    // at 0.785.
    EXPECT_LT(Ease::Do(0.78f, EaseType::custom_easeInOverSize), 1.f);
    EXPECT_GT(Ease::Do(0.785f, EaseType::custom_easeInOverSize), 1.f);
    EXPECT_LT(Ease::Do(0.437f, EaseType::custom_easeInOverSize_x15), 1.f);
    EXPECT_GT(Ease::Do(0.439f, EaseType::custom_easeInOverSize_x15), 1.f);
}

}  // namespace
