/*
 * Checks two pieces of the campfire's show without booting the game. The ring mesh is built by a
 * static function and inspected vertex by vertex, while the upgrade banner runs on a bare runtime
 * whose ticks are counted against its lifetime.
 */
#include "world/campfire/CampfireRing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "world/campfire/CampfireUpgradeAnimation.h"

namespace campfire {
namespace {

TEST(CampfireRing, TheBandIsDividedByItsCircumferenceAndClosedWithARepeatedPair) {
    struct Case {
        float diameter, height;
        int perUnit;
        std::size_t segments;
        float step;
    };
    // The segment count is the circumference times perUnit, rounded up: 31.4 at 1 per unit gives
    // 32, and 62.8 at 2 per unit gives 63. A zero or NaN diameter falls back to 3 segments, the
    // fewest that enclose an area.
    for (const Case& c : {Case{10.f, 1.f, 2, 63, 1.f}, Case{10.f, 0.25f, 1, 32, 4.f}, Case{30.f, 1.f, 2, 189, 1.f},
                          Case{0.f, 1.f, 2, 3, 1.f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.f, 2, 3, 1.f}}) {
        const auto mesh = CampfireRing::BuildRingMesh(c.diameter, c.height, c.perUnit);
        SCOPED_TRACE(c.diameter);
        ASSERT_EQ(mesh.Vertices().size(), 2 * c.segments + 2);
        EXPECT_EQ(mesh.TriangleCount(), 4 * c.segments);
        const auto& uv = mesh.Uv(0);
        ASSERT_EQ(uv.size(), mesh.Vertices().size());
        // The closing pair repeats the first position but carries u on to 63 steps; sharing the
        // first pair would run the texture backwards across the last segment.
        EXPECT_EQ(uv[2 * c.segments], glm::vec2(static_cast<float>(c.segments) * c.step, 0.f));
        EXPECT_EQ(uv[2 * c.segments + 1], glm::vec2(static_cast<float>(c.segments) * c.step, 1.f));
        EXPECT_EQ(mesh.Vertices()[2 * c.segments].position, mesh.Vertices()[0].position);
        EXPECT_NEAR(mesh.Vertices()[1].position.y, c.height, 1e-6f);
        // Unit circle, standing on y = 0.
        for (std::size_t i = 0; i < mesh.Vertices().size(); i += 2)
            EXPECT_NEAR(glm::length(mesh.Vertices()[i].position), 1.f, 1e-5f);
    }
    // Both windings of each segment, in the order front then back.
    const auto mesh = CampfireRing::BuildRingMesh(10.f, 1.f, 2);
    // Even indices are the bottom edge and odd ones the top. The front splits the quad along 1-2
    // and the back along 0-3.
    const std::vector<std::uint32_t> first(mesh.Indices().begin(), mesh.Indices().begin() + 12);
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 0, 3, 1, 0, 2, 3}));
}

TEST(CampfireUpgradeAnimation, TheBannerNamesTheLevelAndRemovesItselfAfterItsTime) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    auto& banner = rt.Scenes().CreateObject("Banner");
    auto& animation = banner.AddComponent<CampfireUpgradeAnimation>();
    animation.Show(4);
    EXPECT_EQ(animation.Text(), "CAMPFIRE LVL 4");
    for (int i = 0; i < 55; ++i) rt.Tick(16'667);  // 0.92 s
    EXPECT_FALSE(banner.IsDestroyed());
    for (int i = 0; i < 10; ++i) rt.Tick(16'667);
    // The scene is asked, not the banner reference, because the object should be gone by now, 65
    // ticks or 1.08 s in.
    EXPECT_EQ(rt.Scenes().FindObjectOfType<CampfireUpgradeAnimation>(), nullptr);
}

}  // namespace
}  // namespace campfire
