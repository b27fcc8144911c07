/*
 * Covers the vector helpers from rounding and per-axis edits to angles, curves and polygons. Most
 * expected values are worked out by hand and compared exactly; results that pass through roots or
 * trigonometry get a small tolerance. Much of the input is degenerate on purpose, such as zero
 * vectors, NaN, empty polygons and segments without length, because there a plain formula would
 * divide by zero or overflow.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/random/Random.h"
#include "base/geometry/VectorExtensions.h"

namespace {

using V = campfire::VectorExtensions;

// Compares axis by axis, so a failure tells which component is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(VectorExtensionsTest, ConversionsRoundHalvesToEvenAndNeverOverflow) {
    // Halves go to the even neighbour: 2.5 becomes 2, and -3.5 becomes -4.
    EXPECT_EQ(V::exToInt(glm::vec2(2.5f, -3.5f)), glm::ivec2(2, -4));
    EXPECT_EQ(V::exToInt(glm::vec3(-2.5f, 0.5f, 1.5f)), glm::ivec3(-2, 0, 2));
    EXPECT_EQ(V::exToV2xzInt(glm::vec3(1.4f, 9.f, 2.6f)), glm::ivec2(1, 3));
    EXPECT_EQ(V::exToV2xyInt(glm::ivec3(1, 2, 3)), glm::ivec2(1, 2));
    EXPECT_EQ(V::exRoundToInt(glm::vec3(0.5f, 1.5f, -0.6f)), glm::vec3(0.f, 2.f, -1.f));
    EXPECT_EQ(V::exToV3xz(glm::vec2(1.f, 2.f), 5.f), glm::vec3(1.f, 5.f, 2.f));
    EXPECT_EQ(V::exToV3xy(glm::vec2(1.f, 2.f), 5.f), glm::vec3(1.f, 2.f, 5.f));
    EXPECT_EQ(V::exToV3(glm::ivec2(3, 4)), glm::vec3(3.f, 0.f, 4.f));
    EXPECT_EQ(V::exToV2xz(glm::ivec3(3, 4, 5)), glm::vec2(3.f, 5.f));
    // Out of range and NaN: the nearest limit and 0, not undefined behaviour.
    EXPECT_EQ(V::exToInt(glm::vec2(1e20f, -1e20f)),
              glm::ivec2(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
    EXPECT_EQ(V::exToInt(glm::vec2(NAN, INFINITY)), glm::ivec2(0, std::numeric_limits<int>::max()));
}

TEST(VectorExtensionsTest, ComponentOperations) {
    EXPECT_TRUE(V::exIsOpposite({1, 0, 0}, {-1, 0, 0}));
    EXPECT_TRUE(V::exIsOpposite({1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(V::exIsOpposite({0, 0, 0}, {0, 0, 0}));
    // The test goes axis by axis and is not a dot product. These two are perpendicular, 1 - 1 = 0,
    // yet they fail because both point the same way on x. An axis where either one is 0 doesn't
    // count against the pair, so even two zero vectors pass.
    EXPECT_FALSE(V::exIsOpposite({1, 1, 0}, {1, -1, 0}));
    // The lower limit is -1, not 0, so a direction keeps its sign.
    EXPECT_EQ(V::exClamp01({2.f, -3.f, 0.5f}), glm::vec3(1.f, -1.f, 0.5f));
    // The largest signed component fills all three axes; -9 has the greater size but doesn't win.
    EXPECT_EQ(V::exMax({1.f, 7.f, -9.f}), glm::vec3(7.f));
    EXPECT_EQ(V::exAbs({-1.f, 2.f, -3.f}), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(V::exZero({1.f, 2.f, 3.f}, true, false, true), glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(V::exMirror({1.f, 2.f, 3.f}, false, true, false), glm::vec3(1.f, -2.f, 3.f));
    // The flagged axes come back negated, just as with exMirror.
    EXPECT_EQ(V::exRandom({1.f, 2.f, 3.f}, true, true, false), glm::vec3(-1.f, -2.f, 3.f));
    EXPECT_EQ(V::exSwapCoord({1.f, 2.f, 3.f}, {7.f, 8.f, 9.f}, false, true, true), glm::vec3(1.f, 8.f, 9.f));
    // In this overload 0 means keep the old coordinate, so it can't be used to set an axis to 0.
    // The flag version above can.
    EXPECT_EQ(V::exSwapCoord({1.f, 2.f, 3.f}, 0.f, 5.f, 0.f), glm::vec3(1.f, 5.f, 3.f));
    EXPECT_EQ(V::exAdd(glm::ivec2(1, 2), 3, 4), glm::ivec2(4, 6));
    EXPECT_EQ(V::exAdd(glm::vec4(1.f), 1.f, 2.f, 3.f, 4.f), glm::vec4(2.f, 3.f, 4.f, 5.f));
    EXPECT_EQ(V::exDiv(glm::vec3(4.f, 9.f, 1.f), glm::vec3(2.f, 3.f, 4.f)), glm::vec3(2.f, 3.f, 0.25f));
    EXPECT_EQ(V::exMul(glm::vec2(4.f, 9.f), glm::vec2(2.f, 3.f)), glm::vec2(8.f, 27.f));
    EXPECT_TRUE(V::exIsZero({0.f, -0.f, 0.f}));
    // The comparison with zero is exact; even 1e-30 counts as not zero.
    EXPECT_FALSE(V::exIsZero({0.f, 1e-30f, 0.f}));
}

TEST(VectorExtensionsTest, DirectionsAndAngles) {
    EXPECT_EQ(V::exGetForwardDirection({0.f, 5.f, 0.f}), glm::vec3(0.f));
    // Height is dropped before scaling to length one: 3 and 4 have length 5, which gives 0.6 and
    // 0.8. With only height left there is no direction, and the zero vector above comes back
    // instead of NaN.
    ExpectNear(V::exGetForwardDirection({3.f, 9.f, 4.f}), {0.6f, 0.f, 0.8f});
    // The distance is the height divided by the tangent of the downward pitch: 10 / tan 45 is 10,
    // and straight down gives 0.
    EXPECT_NEAR(V::exGetForwardDistance({45.f, 0.f, 0.f}, 10.f), 10.f, 1e-4f);
    EXPECT_NEAR(V::exGetForwardDistance({90.f, 0.f, 0.f}, 10.f), 0.f, 1e-5f);
    EXPECT_TRUE(std::isinf(V::exGetForwardDistance({0.f, 0.f, 0.f}, 10.f)));  // level view: never meets the ground
    // Angles start at +z and grow towards +x, from 0 up to 360, so -x is 270 and not -90.
    EXPECT_FLOAT_EQ(V::exGetAngle(glm::vec3(0.f, 0.f, -1.f)), 180.f);
    EXPECT_FLOAT_EQ(V::exGetAngle(glm::vec3(-1.f, 0.f, 0.f)), 270.f);
    EXPECT_FLOAT_EQ(V::exGetAngle(glm::vec2(1.f, 0.f)), 90.f);
    ExpectNear(V::exGetPerpendicular({0.f, 0.f, 2.f}), {-1.f, 0.f, 0.f});  // z cross up
    ExpectNear(V::exGetPerpendicular({0.f, 3.f, 0.f}), {0.f, 0.f, -1.f});  // along up: crossed with right
    EXPECT_EQ(V::exGetPerpendicular({0.f, 0.f, 0.f}), glm::vec3(0.f));

    engine::Random random(7);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 d = V::exRndDirection(random, 90.f, 5, 0.f);
        // Steps of 90 degrees can only give the four axis directions, so one of x and z must have
        // size 1 and the other 0.
        const bool axis = (std::fabs(std::fabs(d.x) - 1.f) < 1e-5f && std::fabs(d.z) < 1e-5f) ||
                          (std::fabs(std::fabs(d.z) - 1.f) < 1e-5f && std::fabs(d.x) < 1e-5f);
        EXPECT_TRUE(axis) << d.x << " " << d.z;
    }
    ExpectNear(V::exRndDirection(random, 90.f, 1, 0.f), {std::sin(glm::radians(90.f)), 0.f, std::cos(glm::radians(90.f))});  // empty range: k = 1
}

TEST(VectorExtensionsTest, BezierCurves) {
    const glm::vec3 a{0.f}, b{1.f, 0.f, 0.f}, c{2.f, 0.f, 0.f};
    // The control point lies on the straight line between the ends, so the length is 2 however
    // finely the curve is split.
    for (int splits : {1, 2, 7, 50}) EXPECT_NEAR(V::exGetBeizerLengtht(a, b, c, splits), 2.f, 1e-5f) << splits;
    EXPECT_EQ(V::exGetBeizerLengtht(a, b, c, 0), 0.f);
    const glm::vec3 bent{1.f, 2.f, 0.f};
    const float coarse = V::exGetBeizerLengtht(a, bent, c, 2);
    const float fine = V::exGetBeizerLengtht(a, bent, c, 64);
    // The length is a sum of straight chords, which cut the bends short. Two chords through (1, 1)
    // give about 2.83, while the curve itself is about 2.96 long, so more splits bring the sum up
    // towards it.
    EXPECT_GT(fine, coarse);
    EXPECT_NEAR(V::exGetBeizerLengtht(a, bent, c, 256), fine, 1e-3f);
    // At one half the weights are 0.25, 0.5 and 0.25, so y is half of the control point's 2.
    ExpectNear(V::exGetBeizerPoint(a, bent, c, 0.5f), {1.f, 1.f, 0.f});
    // The parameter is held to 0 to 1, so 3 gives the end point; NaN counts as 0 and gives the
    // start.
    EXPECT_EQ(V::exGetBeizerPoint(a, bent, c, 3.f), c);
    EXPECT_EQ(V::exGetBeizerPoint(a, bent, c, NAN), a);
}

TEST(VectorExtensionsTest, PolygonsAndSegments) {
    const std::vector<glm::vec2> square{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    EXPECT_TRUE(V::exIsInsidePolygon({0.5f, 0.5f}, square));
    EXPECT_FALSE(V::exIsInsidePolygon({1.5f, 0.5f}, square));
    EXPECT_FALSE(V::exIsInsidePolygon({0.5f, 0.5f}, {}));
    const std::array<glm::vec2, 3> flat{glm::vec2(0.f, 0.f), glm::vec2(1.f, 0.f), glm::vec2(2.f, 0.f)};
    EXPECT_FALSE(V::exIsInsidePolygon({0.5f, 0.f}, flat));  // only level edges: no division
    EXPECT_EQ(V::exGetClosestPointOnEdge({0.5f, 2.f}, square), glm::vec2(0.5f, 1.f));
    // An empty polygon gives the origin, which could also be a real nearest point, so a caller
    // that needs to know must look at the list itself.
    EXPECT_EQ(V::exGetClosestPointOnEdge({0.5f, 2.f}, {}), glm::vec2(0.f));
    // The projection falls at 5 / 2 = 2.5 segment lengths and is held at 1, the far end. The next
    // case is held at 0, the start.
    EXPECT_EQ(V::exClosestPointOnLineSegment(glm::vec2(5.f, 5.f), glm::vec2(0.f), glm::vec2(2.f, 0.f)), glm::vec2(2.f, 0.f));
    EXPECT_EQ(V::exClosestPointOnLineSegment(glm::vec2(-5.f, 5.f), glm::vec2(0.f), glm::vec2(2.f, 0.f)), glm::vec2(0.f));
    // A segment whose ends coincide: its start, never NaN.
    EXPECT_EQ(V::exClosestPointOnLineSegment(glm::vec2(4.f, 4.f), glm::vec2(1.f, 1.f), glm::vec2(1.f, 1.f)), glm::vec2(1.f));
    EXPECT_EQ(V::exClosestPointOnLineSegment(glm::vec3(4.f), glm::vec3(1.f), glm::vec3(1.f)), glm::vec3(1.f));
    // A polygon with a repeated point still finds its real edges.
    const std::vector<glm::vec2> repeated{{0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}};
    EXPECT_EQ(V::exGetClosestPointOnEdge({0.5f, -1.f}, repeated), glm::vec2(0.5f, 0.f));
}

}  // namespace
