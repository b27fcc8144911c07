#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine::particles {
namespace {

struct Particles : ::testing::Test {
    Runtime rt{RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    ParticleSystem& Make(glm::vec3 at = {}) {
        auto& o = rt.Scenes().CreateObject("Fx");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<ParticleSystem>();
    }
};

TEST_F(Particles, ParticlesMoveFallGrowAndFadeOverTheirLifeThenDie) {
    auto& fx = Make({1.f, 2.f, 3.f});
    fx.settings = {};
    fx.settings.lifetime = 1.f;
    fx.settings.velocity = {0.f, 2.f, 0.f};
    fx.settings.gravity = {0.f, -4.f, 0.f};
    fx.settings.startSize = 1.f;
    fx.settings.endSize = 3.f;
    fx.settings.startColor = {1.f, 0.f, 0.f, 1.f};
    fx.settings.endColor = {0.f, 0.f, 1.f, 0.f};
    fx.Emit(2);
    ASSERT_EQ(fx.Particles().size(), 2u);
    fx.Simulate(0.5f);
    const Particle& p = fx.Particles()[0];
    EXPECT_FLOAT_EQ(p.velocity.y, 0.f);           // gravity took the 2 m/s away
    EXPECT_FLOAT_EQ(p.position.y, 2.f);           // the step moves by the new velocity
    EXPECT_FLOAT_EQ(p.size, 2.f);
    EXPECT_FLOAT_EQ(p.color.r, 0.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    fx.Simulate(0.5f);
    EXPECT_TRUE(fx.Particles().empty());
}

TEST_F(Particles, PlayEmitsAtItsRateUntilStoppedAndOneShotsEndByThemselves) {
    auto& fx = Make();
    fx.settings.emissionRate = 10.f;
    fx.settings.burst = 3;
    fx.settings.lifetime = 100.f;
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 3u);
    for (int i = 0; i < 10; ++i) fx.Simulate(0.1f);
    EXPECT_NEAR(static_cast<double>(fx.Particles().size()), 13.0, 1.0);
    fx.Stop();
    fx.Simulate(1.f);
    EXPECT_NEAR(static_cast<double>(fx.Particles().size()), 13.0, 1.0);
    EXPECT_TRUE(fx.IsAlive());
    fx.Clear();
    EXPECT_FALSE(fx.IsAlive());

    fx.settings.loop = false;
    fx.settings.duration = 0.5f;
    fx.settings.burst = 0;
    fx.settings.maxParticles = 4;  // the cap holds however long it emits
    fx.Play();
    for (int i = 0; i < 10; ++i) fx.Simulate(0.1f);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.Particles().size(), 4u);
}

TEST_F(Particles, QuadsFaceTheCameraAndBrokenSettingsStayFinite) {
    auto& fx = Make({0.f, 1.f, 0.f});
    fx.settings.startSize = 2.f;
    fx.settings.endSize = 2.f;
    fx.Emit(1);
    render::Mesh mesh;
    fx.BuildQuads({1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, mesh);
    ASSERT_EQ(mesh.TriangleCount(), 2u);
    for (const auto& v : mesh.Vertices()) {
        EXPECT_FLOAT_EQ(v.position.z, 0.f);
        EXPECT_FLOAT_EQ(std::abs(v.position.x), 1.f);
    }
    fx.Clear();
    fx.settings.lifetime = std::numeric_limits<float>::quiet_NaN();
    fx.settings.emissionRate = std::numeric_limits<float>::infinity();
    fx.Play();
    fx.Simulate(0.1f);
    fx.Simulate(std::numeric_limits<float>::quiet_NaN());
    for (const auto& p : fx.Particles()) EXPECT_TRUE(std::isfinite(p.position.y));
}

}  // namespace
}  // namespace engine::particles
