#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldComponents.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/random/Random.h"
#include "tests/support/LogCapture.h"
#include "world/ambience/AmbienceComponents.h"
#include "world/ambience/AmbienceParticles.h"
#include "world/ambience/GrassSpawner.h"
#include "world/ambience/MapEmbienceController.h"

using namespace engine::render;

namespace {

// A runtime over an empty content folder with the world and ambience components registered.
struct AmbienceSceneTest : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> rt;
    NullWorldBackend backend;
    WorldRenderer renderer;

    void SetUp() override {
        // Process id and test name together keep the folder apart from that of another test or of
        // another run going on at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("ambience-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = dir, .seed = 1, .workerThreads = 1});
        WorldComponents::Register(rt->Components());
        campfire::RegisterAmbienceComponents(rt->Components());
        // The one material the fixture adds. A test that needs another, such as rain, must add it
        // itself or expect the lookup to be reported in the log.
        Material grass;
        grass.name = "grass";
        grass.shader = "grass";
        RenderWorld::Of(*rt).Materials().Add(grass);
    }
    void TearDown() override {
        // The runtime goes before the folder it was given as its content root.
        rt.reset();
        std::filesystem::remove_all(dir);
    }
    // Parses the text and instantiates it without a file on disk. Malformed JSON throws from the
    // parser and fails the test there; a null result is left for the caller to assert on.
    engine::SceneObject* Build(const std::string& json) {
        engine::Template tmpl("T", std::make_shared<const nlohmann::json>(nlohmann::json::parse(json)));
        return engine::TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr);
    }
    // Looks straight down from a height of 120 with a far clip of 400, so the ground at y = 0 lies
    // well inside the depth range. The tests that count draws need it, as culling works against
    // this view.
    void TopCamera() {
        auto& o = rt->Scenes().CreateObject("Camera");
        o.GetTransform().SetLocalPosition({0, 120, 0});
        o.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        auto& c = o.AddComponent<Camera3D>();
        c.orthographic = true;
        c.orthographicSize = 80.f;
        c.farClip = 400.f;
    }
    WorldStats Draw() { return renderer.Render(RenderWorld::Of(*rt), backend, {540, 960}, {540, 960}, 0.f); }
};

// Describes a grass patch whose child objects give the outline. C sits under Inner, so its world
// position is (40, 0, 0) + (0, 0, 40) = (40, 0, 40), the square's missing corner, while Inner
// itself lies on the edge between B and C. With an area of 100, perLine = 100 gives a step of 1,
// and perLine = 0 gives an empty grid.
std::string Patch(int perLine) {
    return R"({ "name": "Patch", "position": [0, 0, 0], "components": [ { "type": "GrassSpawner", "_mesh": "cone",
      "_meshParams": { "radius": 0.1, "height": 0.4, "sides": 3 }, "_material": "grass", "_random": 0.2,
      "_areaSize": 100, "_meshesPerLine": )" +
           std::to_string(perLine) + R"(, "seed": 5 } ],
      "children": [ { "name": "A", "position": [-40, 0, -40] }, { "name": "B", "position": [40, 0, -40] },
                    { "name": "Inner", "position": [40, 0, 0], "children": [ { "name": "C", "position": [0, 0, 40] } ] },
                    { "name": "D", "position": [-40, 0, 40] } ] })";
}

}  // namespace

TEST_F(AmbienceSceneTest, GrassDrawsInInstancedDrawsSplitAtTheInstanceLimit) {
    TopCamera();
    engine::SceneObject* patch = Build(Patch(100));
    ASSERT_NE(patch, nullptr);
    auto* spawner = patch->GetComponent<campfire::GrassSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Descendants in hierarchy order, grandchildren included (at their world positions); the
    // points on the square's edge leave it a square.
    EXPECT_EQ(spawner->Polygon().size(), 5u);
    // Step 1 over [-50, 50); the 80 x 80 outline keeps about 80 x 80 cells.
    EXPECT_GT(spawner->_matrixSize, 6000);
    // With both edges counted, -40 to 40 is 81 cells a side, or 6561 blades; the range leaves room
    // for edge blades that jitter moves in or out.
    EXPECT_LT(spawner->_matrixSize, 6600);

    const WorldStats stats = Draw();
    const int limit = InstancedRenderer::kMaxInstancesPerDraw;
    // Division rounded up: with a limit of 1000, say, 6400 blades would need (6400 + 999) / 1000 =
    // 7 draws, the last one partly filled.
    EXPECT_EQ(stats.drawCalls, (spawner->_matrixSize + limit - 1) / limit);
    int instances = 0;
    for (const auto& d : backend.LastDraws()) {
        EXPECT_EQ(d.material, "grass");
        EXPECT_GT(d.instances, 0);
        EXPECT_LE(d.instances, limit);
        instances += d.instances;
    }
    // The sum over the draws shows that splitting neither loses nor repeats a blade, and that the
    // camera has the whole patch in view.
    EXPECT_EQ(instances, spawner->_matrixSize);
    ASSERT_NE(spawner->Renderer(), nullptr);
    EXPECT_EQ(stats.triangles, static_cast<std::size_t>(spawner->_matrixSize) * spawner->Renderer()->GetMesh()->TriangleCount());
}

TEST_F(AmbienceSceneTest, AnEmptyGridOrAMissingMeshDrawsNothing) {
    TopCamera();
    testsupport::LogCapture logs;
    // This patch has both mesh and material and merely no cells, so it must stay silent. The
    // single warning counted below belongs to Bare, which names neither.
    ASSERT_NE(Build(Patch(0)), nullptr);
    ASSERT_NE(Build(R"({ "name": "Bare", "components": [ { "type": "GrassSpawner", "_areaSize": 10, "_meshesPerLine": 10 } ],
                         "children": [ { "position": [-9, 0, -9] }, { "position": [9, 0, -9] }, { "position": [0, 0, 9] } ] })"),
              nullptr);
    EXPECT_EQ(Draw().drawCalls, 0);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "no mesh or material"), 1);
}

TEST_F(AmbienceSceneTest, AmbienceWithoutCameraOrCampfireWaitsQuietlyWhereItWasPlaced) {
    testsupport::ExpectLog(R"(RENDER :: no material "rain")");
    testsupport::ExpectLog(R"(RENDER :: no material "lightning")");
    testsupport::ExpectLog(R"(RENDER :: no material "eyes")");
    testsupport::LogCapture logs;
    // The delays of one second pass several times over in the ten seconds ticked below, so the
    // lack of lightning and eyes is not for want of time.
    engine::SceneObject* root = Build(R"({ "name": "Ambience", "position": [5, 5, 5],
        "components": [ { "type": "MapEmbienceController", "_lightningDelay": 1, "_eyesDelay": 1, "_dropletsWaveDelay": -4 } ] })");
    ASSERT_NE(root, nullptr);
    auto* ambience = root->GetComponent<campfire::MapEmbienceController>();
    ASSERT_NE(ambience, nullptr);
    EXPECT_FLOAT_EQ(ambience->_dropletsWaveDelay, 0.1f) << "a negative wave delay falls back to the default";
    for (int i = 0; i < 300; ++i) rt->Tick(33'000);  // ten seconds
    EXPECT_FALSE(ambience->CampfireKnown());
    // The root has left its template position of (5, 5, 5) and rests at (0, -50, 0).
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(0, -50, 0));
    EXPECT_EQ(ambience->Rain().Alive() + ambience->Lightning().Alive() + ambience->Eyes().Alive(), 0u);
    // One warning over 300 ticks: the missing model is reported once, not on each frame.
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "AMBIENCE :: no facilities model"), 1);

    // Switching the mode on and off again must not start the rain while there is still no camera
    // or campfire.
    ambience->SetPickaxeActive(true);
    ambience->SetPickaxeActive(false);
    for (int i = 0; i < 30; ++i) rt->Tick(33'000);
    EXPECT_EQ(ambience->Rain().Alive(), 0u);
}

// A crowd that changes every frame: one box for all its chunks, the storage reused, and a
// version that tells a backend when to upload again.
TEST_F(AmbienceSceneTest, ACrowdSetEachFrameTakesOneBoxForEveryChunkAndIsCulledByIt) {
    TopCamera();
    auto& o = rt->Scenes().CreateObject("Crowd");
    auto& r = o.AddComponent<InstancedRenderer>();
    r.SetShape("box", {});
    r.SetMaterial("grass");
    const int limit = InstancedRenderer::kMaxInstancesPerDraw;
    // Ten matrices over the limit force a second chunk, which holds just those ten.
    std::vector<glm::mat4> matrices(static_cast<std::size_t>(limit + 10), glm::mat4(1.f));
    Bounds box;
    box.Encapsulate(glm::vec3(-5.f));
    box.Encapsulate(glm::vec3(5.f));
    const auto v0 = r.Version();
    r.SetInstances(std::span<const glm::mat4>(matrices), box);
    EXPECT_GT(r.Version(), v0);
    ASSERT_EQ(r.Chunks().size(), 2u);
    for (const auto& c : r.Chunks()) {
        EXPECT_EQ(c.bounds.min, box.min);
        EXPECT_EQ(c.bounds.max, box.max);
    }
    EXPECT_EQ(r.Chunks()[1].count, 10);
    EXPECT_EQ(Draw().drawCalls, 2);

    // The same crowd boxed far outside the view draws nothing.
    Bounds away;
    // Only the box moves; the matrices still stand at the origin in full view. No draw calls
    // therefore means that culling trusts the box it is given.
    away.Encapsulate(glm::vec3(500.f, 0.f, 500.f));
    away.Encapsulate(glm::vec3(501.f, 1.f, 501.f));
    r.SetInstances(std::span<const glm::mat4>(matrices), away);
    EXPECT_EQ(Draw().drawCalls, 0);

    // Emptied, and emptied again: the second changes nothing.
    r.SetInstances(std::span<const glm::mat4>(), Bounds{});
    EXPECT_TRUE(r.Chunks().empty());
    const auto v1 = r.Version();
    r.SetInstances(std::span<const glm::mat4>(), Bounds{});
    EXPECT_EQ(r.Version(), v1);

    // No box: the chunks are bounded instance by instance, as for grass.
    matrices.assign(3, glm::mat4(1.f));
    r.SetInstances(std::span<const glm::mat4>(matrices), Bounds{});
    ASSERT_EQ(r.Chunks().size(), 1u);
    EXPECT_FALSE(r.Chunks()[0].bounds.Empty());
    // Three boxes on the same spot give a small bound, well under the width of 10 passed in
    // earlier, so the old box is not kept.
    EXPECT_LT(r.Chunks()[0].bounds.Size().x, 2.f);
}

// Rain is moved only when someone looks: frames without a draw compute no matrices, and the
// drops a draw or a look finds are where frame-by-frame falling would have put them.
TEST_F(AmbienceSceneTest, RainDropsAreSteppedWhenDrawnOrReadAndLandWhereFrameSteppingPutsThem) {
    TopCamera();
    Material rainMaterial;
    rainMaterial.name = "rain";
    RenderWorld::Of(*rt).Materials().Add(rainMaterial);
    auto& owner = rt->Scenes().CreateObject("Ambience");
    campfire::AmbienceParticles rain(campfire::AmbienceParticles::Kind::Rain);
    rain.Attach(owner, "rain");
    // Attach has put the renderer on a child of the owner, which is where the matrices are read
    // from below.
    auto* renderer = owner.Child(0).GetComponent<InstancedRenderer>();
    ASSERT_NE(renderer, nullptr);
    engine::Random random(3);
    rain.SetSpread({4.f, 4.f});
    rain.Emit(glm::vec3(0.f, 10.f, 0.f), 25, random);
    rain.Emit(glm::vec3(0.f, 1.f, 0.f), 25, random);  // short falls that land unseen
    // A copy, since the particles themselves move on and the expected positions are worked out
    // from where they began.
    const std::vector<campfire::AmbienceParticles::Particle> start = rain.Particles();
    ASSERT_EQ(start.size(), 50u);
    Draw();
    ASSERT_EQ(renderer->Instances().size(), 50u);
    // Taken after the first draw, which has already filled in the 50 matrices, so a later change
    // can only come from the frames that follow.
    const auto version = renderer->Version();

    constexpr int kFrames = 20;
    constexpr float kDt = 1.f / 60.f;
    for (int i = 0; i < kFrames; ++i) rain.Update(kDt);
    EXPECT_EQ(renderer->Version(), version) << "no draw, no matrices";

    // Each drop falls in a straight line and is gone at the end of its life.
    std::vector<glm::vec3> expected;
    for (auto p : start) {
        // Age is summed frame by frame, as Update receives it, rather than multiplied out, so
        // rounding cannot put a drop on the other side of its life's end. Twenty frames make a
        // third of a second.
        for (int i = 0; i < kFrames; ++i) p.age += kDt;
        if (p.age < p.life) expected.push_back(p.position + p.velocity * (kDt * kFrames));
    }
    ASSERT_LT(expected.size(), start.size()) << "the fixture should see some drops land";
    ASSERT_FALSE(expected.empty());
    Draw();
    ASSERT_GT(renderer->Version(), version);
    ASSERT_EQ(renderer->Instances().size(), expected.size());
    ASSERT_EQ(rain.Alive(), expected.size());
    // Comparing by index also requires the survivors to keep the order they were emitted in.
    // Column 3 of a matrix holds the translation.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(rain.Particles()[i].position.y, expected[i].y, 1e-3f);
        EXPECT_NEAR(renderer->Instances()[i][3].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(renderer->Instances()[i][3].y, expected[i].y, 1e-3f);
    }

    // New drops start where they are emitted, however long the others went unseen.
    for (int i = 0; i < 5; ++i) rain.Update(kDt);
    rain.Emit(glm::vec3(100.f, 10.f, 0.f), 1, random);
    EXPECT_GE(rain.Particles().back().position.x, 100.f);
    EXPECT_EQ(rain.Particles().back().age, 0.f);
    rain.Clear();
    // A step after Clear must not bring back a drop, and the next draw must empty the renderer
    // too, or the last matrices would stay on screen.
    rain.Update(1.f);
    EXPECT_EQ(rain.Alive(), 0u);
    Draw();
    EXPECT_TRUE(renderer->Instances().empty());
}
