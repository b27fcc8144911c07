/*
 * Checks the numbers AmbienceGrid gives for rain emitters, screen points and random pauses,
 * without a running game. View builds the camera input, and Flat measures distances on the ground
 * as the campfire checks need them. The two placement tests first put the fire far off to count
 * the full grid, then bring it close and expect fewer points, none of them inside its range. The
 * other tests cover zoom, unusable views and many random draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/random/Random.h"
#include "world/ambience/AmbienceGrid.h"

using campfire::AmbienceCampfire;
using campfire::AmbienceGrid;
using campfire::AmbienceView;

namespace {

// Leaves out y because the emitters hang at height 10: their full distance to a fire on the ground
// would be at least 10 and would hide one placed too close.
float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

AmbienceView View(float ortho, float aspect, glm::vec3 at = {0, 0, 0}, glm::vec3 forward = {0, 0, 1}) {
    AmbienceView v;
    v.position = at;
    v.flatForward = forward;
    v.orthographicSize = ortho;
    v.aspect = aspect;
    return v;
}

}  // namespace

TEST(AmbienceGridTest, RainPerEmitterFollowsTheZoomAndNeverDropsBelowOne) {
    struct Case {
        float zoom;
        int base;
        int want;
    };
    // The fall is steeper than a straight line: half zoom leaves 2 of 10, not 5. A zoom of -2 acts
    // like 0 and keeps the base of 4, while NaN or a base of 0 still gives one particle.
    for (const Case& c : {Case{0.f, 10, 10}, Case{0.5f, 10, 2}, Case{1.f, 10, 1}, Case{1.f, 0, 1}, Case{0.3f, 3, 1},
                          Case{NAN, 10, 1}, Case{-2.f, 4, 4}})
        EXPECT_EQ(AmbienceGrid::RainCountPerEmitter(c.zoom, c.base), c.want) << "zoom " << c.zoom << " base " << c.base;
}

TEST(AmbienceGridTest, RainWaveCoversTheViewOnItsGridAndSparesTheCampfire) {
    // o = 5, aspect 0.5: W = 10 (even), H = 20 (even); columns ceil(12/4) = 3, rows ceil(22/4) = 6.
    AmbienceView v = View(5.f, 0.5f, {20, 0, 30});
    v.normalizedZoom = 1.f;
    const AmbienceCampfire farFire{{500, 0, 500}, 4.f};
    const auto all = AmbienceGrid::RainWave(v, {4, 4}, 8, farFire);
    ASSERT_EQ(all.size(), 18u);
    std::set<std::pair<float, float>> cells;
    for (const auto& e : all) {
        EXPECT_EQ(e.count, 1) << "fully zoomed out: one particle per emitter";
        EXPECT_FLOAT_EQ(e.position.y, 10.f);
        cells.insert({e.position.x, e.position.z});
    }
    // Origin (18, 28); columns -1..1 along right (+x when looking +z... right = (-1, 0, 0)), rows -3..2.
    std::set<float> xs, zs;
    for (const auto& [x, z] : cells) {
        xs.insert(x);
        zs.insert(z);
    }
    // Emitters stand 4 apart: 18 - 4 = 14 to 18 + 4 = 22 across, and 28 - 3 * 4 = 16 to 28 + 2 * 4
    // = 36 along the view.
    EXPECT_EQ(xs, (std::set<float>{14.f, 18.f, 22.f}));
    EXPECT_EQ(zs, (std::set<float>{16.f, 20.f, 24.f, 28.f, 32.f, 36.f}));

    // A campfire of range 3 at an emitter: nothing within 4 / 2 + 3 = 5 of it.
    const AmbienceCampfire fire{{18, 0, 28}, 3.f};
    // The fire sits exactly on an emitter. That one and its direct neighbours at distance 4 must
    // go, while the diagonal ones at about 5.66 may stay.
    const auto spared = AmbienceGrid::RainWave(v, {4, 4}, 8, fire);
    EXPECT_LT(spared.size(), all.size());
    for (const auto& e : spared) EXPECT_GE(Flat(e.position, fire.center), 5.f);
    // Odd sizes round up: o = 5.25 gives W = 11.5, H = 21 + 1 = 22 -> rows ceil(24/4) = 6, columns ceil(13.5/4) = 4.
    EXPECT_EQ(AmbienceGrid::RainWave(View(5.25f, 0.5f), {4, 4}, 1, farFire).size(), 24u);
}

TEST(AmbienceGridTest, ScreenGridKeepsAwayFromTheFireAndTurnsWithTheView) {
    // o = 5, aspect 0.5: W = 10, H = 20; 6 x 12: e = 10/6, f = 20/12; cx = 5 -> columns 1..4, rz = 11 -> 10 rows.
    std::vector<glm::vec3> cache{{1, 2, 3}};
    const AmbienceCampfire farFire{{900, 0, 900}, 5.f};
    AmbienceGrid::ScreenPositions(cache, View(5.f, 0.5f), 6, 12, 3.f, farFire);
    EXPECT_EQ(cache.size(), 40u) << "the old contents are replaced";
    for (const auto& p : cache) EXPECT_FLOAT_EQ(p.y, 0.f);

    const AmbienceCampfire fire{{0, 0, 0}, 2.f};
    AmbienceGrid::ScreenPositions(cache, View(5.f, 0.5f), 6, 12, 3.f, fire);
    // Without this an empty result would pass the distance loop below unnoticed.
    ASSERT_FALSE(cache.empty());
    EXPECT_LT(cache.size(), 40u);
    for (const auto& p : cache) EXPECT_GE(Flat(p, fire.center), 5.f) << "range plus offset";

    // Looking along +x instead of +z turns the grid by a quarter.
    std::vector<glm::vec3> turned;
    AmbienceGrid::ScreenPositions(cache, View(5.f, 0.5f), 6, 12, 0.f, farFire);
    AmbienceGrid::ScreenPositions(turned, View(5.f, 0.5f, {0, 0, 0}, {1, 0, 0}), 6, 12, 0.f, farFire);
    ASSERT_EQ(turned.size(), cache.size());
    // Points are compared by index, so the turned view must also produce them in the same order.
    for (std::size_t i = 0; i < cache.size(); ++i) {
        EXPECT_NEAR(turned[i].x, cache[i].z, 1e-4f);
        EXPECT_NEAR(turned[i].z, -cache[i].x, 1e-4f);
    }
}

TEST(AmbienceGridTest, BadViewsGiveNoPointsInsteadOfRunawayGrids) {
    std::vector<glm::vec3> cache;
    const AmbienceCampfire fire{{0, 0, 0}, 1.f};
    for (const AmbienceView& v : {View(0.f, 0.5f), View(5.f, 0.f), View(NAN, 0.5f), View(5.f, 0.5f, {INFINITY, 0, 0})}) {
        AmbienceGrid::ScreenPositions(cache, v, 6, 10, 3.f, fire);
        EXPECT_TRUE(cache.empty());
        EXPECT_TRUE(AmbienceGrid::RainWave(v, {4, 4}, 3, fire).empty());
    }
    EXPECT_TRUE(AmbienceGrid::RainWave(View(5.f, 0.5f), {0, 4}, 3, fire).empty()) << "a flat rain shape";
    // By the sums above this would be 2.5e8 columns times 5e8 rows.
    EXPECT_TRUE(AmbienceGrid::RainWave(View(1e9f, 0.5f), {4, 4}, 3, fire).empty()) << "a runaway view is refused, not allocated";
    AmbienceGrid::ScreenPositions(cache, View(5.f, 0.5f), 0, 10, 3.f, fire);
    EXPECT_TRUE(cache.empty());
    // 6 / 0.5625 is about 10.67 and gives 10, so the rows are rounded down.
    EXPECT_EQ(AmbienceGrid::GridRows(6, 0.5625f), 10);
    EXPECT_EQ(AmbienceGrid::GridRows(9, 0.5625f), 16);
    EXPECT_EQ(AmbienceGrid::GridRows(6, 8.f), 1) << "a very wide screen still gets one row, never zero";
    EXPECT_EQ(AmbienceGrid::GridRows(6, 0.f), 1);
}

TEST(AmbienceGridTest, TimingsStayInTheirRangesAndSteps) {
    engine::Random random(42);
    std::set<float> lightning;
    std::set<int> groups;
    // The seed is fixed, so the draws repeat from run to run. There are enough of them for the
    // sets below to demand that each allowed value turns up, both ends included.
    for (int i = 0; i < 2000; ++i) {
        const float l = AmbienceGrid::LightningInterval(random, 5.f);
        EXPECT_EQ(l, std::floor(l)) << "whole seconds";
        EXPECT_GE(l, 3.f);
        EXPECT_LE(l, 6.f);
        lightning.insert(l);
        const float gap = AmbienceGrid::EyesGap(random);
        EXPECT_GE(gap, 0.1f - 1e-6f);
        EXPECT_LE(gap, 0.5f);
        EXPECT_NEAR(gap * 100.f, std::round(gap * 100.f), 1e-3f) << "hundredths";
        const float pause = AmbienceGrid::EyesPause(random, 8.f);
        EXPECT_GE(pause, 6.f - 1e-5f);
        EXPECT_LE(pause, 10.f);
        groups.insert(AmbienceGrid::EyesGroupSize(random));
    }
    EXPECT_EQ(lightning, (std::set<float>{3.f, 4.f, 5.f, 6.f}));
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3}));
}
