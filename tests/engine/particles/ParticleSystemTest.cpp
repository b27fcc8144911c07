/*
 * Checks particle systems from emission to drawing, with time moved on by hand. Emit or Play fills
 * a system, Simulate ages what it holds, and BuildQuads or the world renderer turns the living
 * particles into triangles that face the camera. Settings are assigned before Emit or Play, so new
 * particles start out with them. The last test goes the whole way through camera, layers and
 * materials to a backend that keeps the draws it was given.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::particles {
namespace {

// GoogleTest makes a new fixture for each test, so systems made in one test are gone in the next.
// The fixed seed keeps random choices the same from run to run.
struct Particles : ::testing::Test {
    Runtime rt{RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // The scene object owns the component, so the reference is good for as long as that object
    // lives.
    ParticleSystem& Make(glm::vec3 at = {}) {
        auto& o = rt.Scenes().CreateObject("Fx");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<ParticleSystem>();
    }
};

TEST_F(Particles, ParticlesMoveFallGrowAndFadeOverTheirLifeThenDie) {
    auto& fx = Make({1.f, 2.f, 3.f});
    // Start from the defaults, then set each value the expected numbers below depend on.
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
    // Half of the one-second life has passed, so each value is halfway between its ends: size 1 +
    // (3 - 1) * 0.5 = 2, and red and alpha, both going from 1 to 0, are at 0.5.
    EXPECT_FLOAT_EQ(p.size, 2.f);
    EXPECT_FLOAT_EQ(p.color.r, 0.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    // The age is now exactly the lifetime, and that is already enough to die. This step empties
    // the list p refers into, so p must not be read after it.
    fx.Simulate(0.5f);
    EXPECT_TRUE(fx.Particles().empty());
}

TEST_F(Particles, PlayEmitsAtItsRateUntilStoppedAndOneShotsEndByThemselves) {
    auto& fx = Make();
    fx.settings.emissionRate = 10.f;
    fx.settings.burst = 3;
    fx.settings.lifetime = 100.f;
    fx.Play();
    // The burst is out as soon as Play returns, before any time is simulated.
    EXPECT_EQ(fx.Particles().size(), 3u);
    for (int i = 0; i < 10; ++i) fx.Simulate(0.1f);
    // Burst plus rate: 3 + 10 per second * 1 s = 13. Ten steps of 0.1f do not add up to exactly
    // one second, so one particle either way is accepted.
    EXPECT_NEAR(static_cast<double>(fx.Particles().size()), 13.0, 1.0);
    fx.Stop();
    // Still emitting, this second would bring about ten more. The lifetime of 100 s makes sure
    // none dies meanwhile, so an unchanged count shows that Stop ends emission and leaves the
    // living particles alone.
    fx.Simulate(1.f);
    EXPECT_NEAR(static_cast<double>(fx.Particles().size()), 13.0, 1.0);
    EXPECT_TRUE(fx.IsAlive());
    fx.Clear();
    EXPECT_FALSE(fx.IsAlive());

    // Now a one-shot: 0.5 s at 10 per second would give about 5 particles, one more than the cap
    // of 4. The loop below runs for a full second, well past the duration, so the system has to
    // stop without a call to Stop.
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
    // The two vectors are the camera's right and up. With the particle at x = 0 and size 2, the
    // corners lie at x = -1 and x = 1, in the plane z = 0.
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
    // The time step can be broken as well as the settings, and a NaN let through here would spread
    // into each position it is added to.
    fx.Simulate(std::numeric_limits<float>::quiet_NaN());
    for (const auto& p : fx.Particles()) EXPECT_TRUE(std::isfinite(p.position.y));
}

// Enabled systems on the camera's layers draw: every system of one material in one draw of two
// triangles a particle, facing the camera, among the blended draws; a hidden layer, a disabled
// system or one without particles draws nothing.
TEST_F(Particles, TheWorldRendererDrawsEnabledSystemsInOneBatchPerMaterial) {
    auto& world = render::RenderWorld::Of(rt);
    render::Material spark;
    spark.name = "particle";
    spark.blend = render::BlendMode::Alpha;
    world.Materials().Add(spark);
    render::Material glow = spark;
    glow.name = "particle_glow";
    glow.blend = render::BlendMode::Additive;
    world.Materials().Add(glow);
    auto& camObject = rt.Scenes().CreateObject("Camera");
    camObject.GetTransform().SetPosition({0.f, 0.f, -10.f});
    auto& cam = camObject.AddComponent<render::Camera3D>();
    // Clears bit 5 and leaves the other bits set, so this camera skips layer 5, where the hidden
    // system is put.
    cam.cullingMask = ~(1u << 5);

    auto& a = Make({0.f, 0.f, 0.f});
    auto& b = Make({1.f, 0.f, 0.f});
    auto& c = Make({-1.f, 0.f, 0.f});
    c.materialName = "particle_glow";
    auto& hidden = Make();
    hidden.Object().SetLayer(5);
    auto& off = Make();
    Make();  // no particles
    // The hidden and the switched-off system get particles too, so their layer and inactive state
    // must be what keeps them out of the draws, not an empty list.
    for (ParticleSystem* s : {&a, &b, &c, &hidden, &off}) {
        s->settings.lifetime = 10.f;
        s->Emit(3);
    }
    off.Object().SetActive(false);

    render::WorldRenderer renderer;
    render::NullWorldBackend backend;
    const auto stats = renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, 0.f);
    EXPECT_EQ(stats.drawCalls, 2);
    // Systems a and b share a material: 6 particles * 2 triangles = 12. System c has the other
    // one: 3 * 2 = 6, which makes 18 in two draws.
    EXPECT_EQ(stats.triangles, 18u);
    std::vector<std::pair<std::string, std::size_t>> draws;
    for (const auto& r : backend.LastDraws()) draws.push_back({r.material, r.triangles});
    const std::vector<std::pair<std::string, std::size_t>> expected = {{"particle", 12u}, {"particle_glow", 6u}};
    EXPECT_EQ(draws, expected);
    const auto& view = renderer.Frame().views.at(0);
    ASSERT_EQ(view.draws.size(), 2u);
    EXPECT_TRUE(view.draws[0].dynamic);
    // Quads face the camera, which looks along +z: their normals point along the view axis.
    for (const auto& v : view.draws[0].mesh->Vertices()) EXPECT_NEAR(std::abs(v.normal.z), 1.f, 1e-5f);

    // Turned to look along +x, the quads turn with it; the next frame rebuilds the batch.
    camObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
    renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, 0.f);
    // A quarter turn about y takes +z to +x, so the normals now lie along x. The absolute value
    // leaves open which of the two ways they point.
    for (const auto& v : renderer.Frame().views.at(0).draws[0].mesh->Vertices()) EXPECT_NEAR(std::abs(v.normal.x), 1.f, 1e-5f);
    // With a and b empty, their material has nothing left to draw and its batch goes, leaving the
    // draw for c.
    a.Clear();
    b.Clear();
    EXPECT_EQ(renderer.Render(world, backend, {540.f, 960.f}, {540, 960}, 0.f).drawCalls, 1);
}

}  // namespace
}  // namespace engine::particles
