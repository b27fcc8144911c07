#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "world/lighting/LightSource.h"
#include "world/lighting/LightWave.h"

namespace campfire {
namespace {

struct Lights : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(100'000);  // 0.1 s
    }
};

TEST_F(Lights, EdgesAreWrittenRelativeToTheLargestWorldScale) {
    auto& disc = rt.Scenes().CreateObject("Disc");
    auto& renderer = disc.AddComponent<engine::render::MeshRenderer>();
    auto& source = disc.AddComponent<LightSource>();
    source._edgeSize = 1.f;
    source._edgeContrastA = 0.2f;
    disc.GetTransform().SetLocalScale({4.f, 2.f, 1.f});
    source.UpdateSource();
    EXPECT_EQ(*renderer.Properties().Find("_EdgeSize"), glm::vec4(0.25f, 0.f, 0.f, 0.f));
    EXPECT_EQ(*renderer.Properties().Find("_EdgeContrast"), glm::vec4(0.2f, 1.f, 0.f, 0.f));
    EXPECT_EQ(*renderer.Properties().Find("_LightColor"), glm::vec4(1.f));

    auto& ring = rt.Scenes().CreateObject("Ring");
    auto& ringRenderer = ring.AddComponent<engine::render::MeshRenderer>();
    auto& wave = ring.AddComponent<LightWave>();
    wave._innerEdgeSize = 2.f;
    wave._maxAlpha = 0.5f;
    ring.GetTransform().SetLocalScale({4.f, 4.f, 4.f});
    wave.UpdateSource();
    EXPECT_EQ(wave.LastEdgeSize(), (std::pair<float, float>{0.5f, 1.f}));  // relative to the radius
    EXPECT_EQ(ringRenderer.Properties().Find("_EdgePower")->x, 0.5f);
    // A zero scale stays finite.
    ring.GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    wave.UpdateSource();
    EXPECT_TRUE(std::isfinite(wave.LastEdgeSize().first));
}

TEST_F(Lights, TheStrengthAnimatesLinearlyToAClampedTargetAndANewAnimationTakesOver) {
    auto& ring = rt.Scenes().CreateObject("Ring");
    auto& renderer = ring.AddComponent<engine::render::MeshRenderer>();
    auto& wave = ring.AddComponent<LightWave>();
    wave.SetEdgePower(0.f);
    wave.AnimateEdgePower(1.5f, 1.f);
    EXPECT_EQ(wave.EdgePower(), 0.f);  // the first step ran at the call, before any time passed
    Frames(5);
    EXPECT_NEAR(wave.EdgePower(), 0.5f, 1e-4f);
    Frames(10);
    EXPECT_EQ(wave.EdgePower(), 1.f);
    EXPECT_EQ(renderer.Properties().Find("_EdgePower")->x, 1.f);
    wave.AnimateEdgePower(0.f, 0.f);  // no time: there at the first step
    EXPECT_EQ(wave.EdgePower(), 0.f);

    // A new animation started half way through takes over from where the first stands, and the
    // first never comes back.
    // (Each first step, at the call, counts the last frame's 0.1 s.)
    wave.AnimateEdgePower(1.f, 1.f);
    EXPECT_NEAR(wave.EdgePower(), 0.1f, 1e-4f);
    Frames(4);
    ASSERT_NEAR(wave.EdgePower(), 0.5f, 1e-4f);
    wave.AnimateEdgePower(0.f, 1.f);
    EXPECT_NEAR(wave.EdgePower(), 0.45f, 1e-4f);  // 0.5 * (1 - 0.1): from where the first stood
    Frames(4);
    EXPECT_NEAR(wave.EdgePower(), 0.25f, 1e-4f);
    Frames(6);
    EXPECT_EQ(wave.EdgePower(), 0.f);
    Frames(10);
    EXPECT_EQ(wave.EdgePower(), 0.f);
    EXPECT_EQ(renderer.Properties().Find("_EdgePower")->x, 0.f);
    wave.SetRenderState(false);
    EXPECT_FALSE(renderer.Enabled());
}

TEST_F(Lights, WithoutARendererNothingIsWritten) {
    auto& bare = rt.Scenes().CreateObject("Bare");
    auto& wave = bare.AddComponent<LightWave>();
    auto& source = bare.AddComponent<LightSource>();
    wave.SetEdgePower(0.3f);
    wave.AnimateEdgePower(1.f, 1.f);
    Frames(3);
    source.UpdateSource();
    EXPECT_EQ(wave.EdgePower(), 1.f);  // the authored default, untouched
    EXPECT_EQ(wave.LastEdgePower(), 0.f);
}

}  // namespace
}  // namespace campfire
