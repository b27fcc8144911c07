/*
 * Checks that engine::Random repeats its draws for equal seeds, keeps to its bounds and spreads
 * its values evenly.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"

namespace {

TEST(RandomTest, SameSeedSameDraws) {
    engine::Random a(42);
    engine::Random b(1);
    // Reseeding must match construction with the same seed, also when int and float draws
    // alternate.
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(0.f, 10.f), b.Range(0.f, 10.f));
        EXPECT_EQ(a.Range(-5, 5), b.Range(-5, 5));
    }
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::Random random(3);
    std::vector<int> hits(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const float f = random.Range(-1.f, 2.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 2.f);
        const int n = random.Range(10, 15);
        ASSERT_GE(n, 10);
        // The upper bound is exclusive for int but allowed for float.
        ASSERT_LT(n, 15);
        ++hits[n - 10];
    }
    for (int count : hits) EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.Range(0.f, 0.f), 0.f);
    EXPECT_EQ(random.Range(4, 4), 4);
    // An empty or inverted int range returns its first argument, while an inverted float range
    // still draws between the two bounds.
    EXPECT_EQ(random.Range(4, -2), 4);
    const float swapped = random.Range(3.f, 1.f);
    EXPECT_GE(swapped, 1.f);
    EXPECT_LE(swapped, 3.f);
    EXPECT_GE(random.Range(INT_MIN, INT_MAX), INT_MIN);
}

TEST(RandomTest, FloatRangeMeanIsCentred) {
    engine::Random random(8);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) sum += random.Range(2.f, 4.f);
    // The mean of 20000 draws has a standard error of about 0.004, so 0.03 is a wide margin.
    EXPECT_NEAR(sum / kDraws, 3.0, 0.03);
}

}  // namespace
