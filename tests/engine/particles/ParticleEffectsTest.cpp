#include "engine/particles/ParticleEffects.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render3d/WorldFixture.h"
#include "tests/support/LogCapture.h"

namespace engine::particles {
namespace {

struct Effects : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        rt->Components().Register<ParticleSystem>("ParticleSystem", &ParticleSystem::ReadFields);
        std::filesystem::create_directories(dir / "Templates");
        std::ofstream(dir / "Templates/Sparks.json") << R"({ "name": "Sparks", "children": [ { "name": "Burst", "components": [
            { "type": "ParticleSystem", "burst": 5, "loop": false, "duration": 0.1, "lifetime": 0.2, "material": "particle_glow" } ] } ] })";
        std::ofstream(dir / "Templates/Plain.json") << R"({ "name": "Plain" })";
    }
    Scene& Where() { return rt->Scenes().ActiveScene() ? *rt->Scenes().ActiveScene() : rt->Scenes().PersistentScene(); }
};

// A template's systems play at the point and the effect goes once they are done; a missing
// template or one without particles shows nothing, says so once, and leaves nothing behind.
TEST_F(Effects, AnEffectPlaysWhereAskedAndGoesWhenDoneAndABadTemplateIsSkipped) {
    testsupport::ExpectLog(R"(ASSETS :: template "Templates/NoSuchEffect" was not found)");
    ParticleSystem* fx = ParticleEffects::Play(*rt, "Sparks", {2.f, 1.f, 3.f});
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->materialName, "particle_glow");
    ASSERT_EQ(fx->Particles().size(), 5u);
    EXPECT_EQ(fx->Particles()[0].position, glm::vec3(2.f, 1.f, 3.f));
    SceneObject* effect = Where().Find("Sparks");
    ASSERT_NE(effect, nullptr);
    for (int i = 0; i < 30; ++i) rt->Tick(16667);
    EXPECT_EQ(Where().Find("Sparks"), nullptr);

    testsupport::LogCapture logs;
    const std::size_t roots = Where().Roots().size();
    EXPECT_EQ(ParticleEffects::Play(*rt, "NoSuchEffect", {}), nullptr);
    EXPECT_EQ(ParticleEffects::Play(*rt, "NoSuchEffect", {}), nullptr);
    EXPECT_EQ(ParticleEffects::Play(*rt, "Plain", {}), nullptr);
    rt->Tick(16667);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "NoSuchEffect"), 1);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "Plain"), 1);
    EXPECT_EQ(Where().Find("Plain"), nullptr);
    EXPECT_EQ(Where().Roots().size(), roots);
}

// "Once" is once per runtime: a second game in the same process (the next test) still hears
// about its own missing template, so what a run logs does not depend on what ran before it.
TEST_F(Effects, AMissingTemplateIsReportedOncePerRuntime) {
    testsupport::ExpectLog(R"(ASSETS :: template "Templates/NoSuchEffect" was not found)");
    testsupport::LogCapture logs;
    EXPECT_EQ(ParticleEffects::Play(*rt, "NoSuchEffect", {}), nullptr);
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = dir, .seed = 1, .workerThreads = 1});
    EXPECT_EQ(ParticleEffects::Play(*rt, "NoSuchEffect", {}), nullptr);
    EXPECT_EQ(ParticleEffects::Play(*rt, "NoSuchEffect", {}), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "NoSuchEffect"), 2);
}

}  // namespace
}  // namespace engine::particles
