/*
 * Checks the pure grass layout: settings, an origin, an outline and a random source go in, one
 * matrix per blade comes out. The tests read position from a matrix's translation and rotation
 * from its axes, with no scene or renderer involved. Build draws from the generator it is passed,
 * so repeating a field takes a fresh generator with the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "world/ambience/GrassLayout.h"

using campfire::GrassLayout;
using campfire::GrassLayoutParams;

namespace {

// Far larger than the grids laid inside it, so the outline removes no blade and the counts depend
// on the grid settings alone.
const std::vector<glm::vec2> kBigSquare{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};

std::vector<glm::vec3> Positions(const std::vector<glm::mat4>& m) {
    std::vector<glm::vec3> out;
    for (const auto& t : m) out.emplace_back(t[3]);
    return out;
}

}  // namespace

TEST(GrassLayoutTest, CellOffsetsCentreOddGridsAndLeanNegativeOnEvenOnes) {
    struct Case {
        int n;
        std::vector<float> steps;  // cell offsets in steps, before the centre offset
    };
    // For n = 3 the area is 6 and the step 2, so x takes 10 - 2 + 0.5 = 8.5, then 10.5 and 12.5.
    // For n = 4 the offsets run from -2 to 1 steps, one more on the negative side.
    for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{3, {-1, 0, 1}}, Case{4, {-2, -1, 0, 1}}}) {
        GrassLayoutParams p;
        p.random = 0.f;
        p.centerOffset = 0.5f;
        p.areaSize = 2.f * static_cast<float>(c.n);  // step 2
        p.meshesPerLine = c.n;
        engine::Random random(3);
        const auto blades = Positions(GrassLayout::Build(p, {10.f, 1.5f, -4.f}, kBigSquare, random));
        ASSERT_EQ(blades.size(), c.steps.size() * c.steps.size()) << "n = " << c.n;
        std::set<float> xs, zs;
        for (const auto& b : blades) {
            xs.insert(b.x);
            zs.insert(b.z);
            EXPECT_FLOAT_EQ(b.y, 1.5f) << "blades stand at the spawner's height";
        }
        // Exact comparison of floats holds here because the values are multiples of one half,
        // which a float stores without rounding.
        std::set<float> wantX, wantZ;
        for (float s : c.steps) {
            wantX.insert(10.f + 2.f * s + 0.5f);
            wantZ.insert(-4.f + 2.f * s + 0.5f);
        }
        EXPECT_EQ(xs, wantX) << "n = " << c.n;
        EXPECT_EQ(zs, wantZ) << "n = " << c.n;
    }
}

TEST(GrassLayoutTest, BladesOutsideTheOutlineAreDroppedAndJitterStaysInItsBox) {
    GrassLayoutParams p;
    p.random = 0.3f;
    p.centerOffset = 0.f;
    p.areaSize = 40.f;
    p.meshesPerLine = 40;  // step 1, cells -20 .. 19
    p.rotation = 90.f;
    // A triangle: x >= 0, z >= 0, x + z <= 10.
    const std::vector<glm::vec2> triangle{{0, 0}, {10, 0}, {0, 10}};
    engine::Random random(7);
    const auto matrices = GrassLayout::Build(p, {0, 0, 0}, triangle, random);
    ASSERT_FALSE(matrices.empty());
    for (const auto& m : matrices) {
        const glm::vec3 b(m[3]);
        // The outline is checked against the final position, so a blade that jitter would carry
        // over the edge must not appear.
        EXPECT_GE(b.x, 0.f);
        EXPECT_GE(b.z, 0.f);
        EXPECT_LE(b.x + b.z, 10.f + 1e-4f);
        // Within the jitter of a whole cell.
        EXPECT_LE(std::abs(b.x - std::round(b.x)), 0.3f + 1e-4f);
        // With a step of 1 and no centre offset the cells sit on whole numbers, and a jitter of
        // 0.3 is too small to make rounding find a neighbouring cell.
        EXPECT_LE(std::abs(b.z - std::round(b.z)), 0.3f + 1e-4f);
        // Rotated 90 degrees about up: local +x points to world -z.
        EXPECT_NEAR(m[0].z, -1.f, 1e-5f);
        EXPECT_NEAR(m[1].y, 1.f, 1e-5f);
    }
    // About half of the 10 x 10 square; the cells near the edge come and go with the jitter.
    EXPECT_GT(matrices.size(), 35u);
    // The closed triangle holds 11 + 10 + ... + 1 = 66 whole-number cells, which stays under this
    // limit.
    EXPECT_LT(matrices.size(), 70u);

    // The first generator has moved on, so a new one starts from the same seed.
    engine::Random again(7);
    EXPECT_EQ(GrassLayout::Build(p, {0, 0, 0}, triangle, again), matrices) << "a seed gives the same field";
}

TEST(GrassLayoutTest, BrokenSettingsGiveNoGrassOrClampedJitter) {
    engine::Random random(1);
    GrassLayoutParams p;
    p.areaSize = 10.f;
    p.meshesPerLine = 10;
    EXPECT_TRUE(GrassLayout::Build(p, {}, std::vector<glm::vec2>{{0, 0}, {1, 1}}, random).empty()) << "an outline of two points";
    p.meshesPerLine = -3;
    EXPECT_TRUE(GrassLayout::Build(p, {}, kBigSquare, random).empty());
    // A million per line would mean 10^12 cells.
    p.meshesPerLine = 1'000'000;
    EXPECT_TRUE(GrassLayout::Build(p, {}, kBigSquare, random).empty()) << "a runaway grid is refused, not allocated";
    p.meshesPerLine = 4;
    p.random = 7.f;  // clamped to 0.5
    p.centerOffset = 0.f;
    p.areaSize = 4.f;
    for (const auto& b : Positions(GrassLayout::Build(p, {}, kBigSquare, random)))
        EXPECT_LE(std::abs(b.x - std::round(b.x)), 0.5f + 1e-4f);
}
