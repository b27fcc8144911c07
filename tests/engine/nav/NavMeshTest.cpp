#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "../render3d/WorldFixture.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshBuilders.h"
#include "tests/support/LogCapture.h"

using namespace engine::nav;
using engine::render::MeshBuilders;

namespace {

// A 20 x 20 field with a wall across z = 0 from x = -10 to `wallEnd`.
NavGeometry Field(float wallEnd) {
    NavGeometry g;
    g.AddWalkable(MeshBuilders::Quad(20.f, 20.f), glm::mat4(1.f));
    const float length = wallEnd + 10.f;
    g.AddObstacleBox({-10.f + length / 2.f, 1.f, 0.f}, {length, 2.f, 1.f}, glm::mat4(1.f));
    return g;
}

float Length(const NavPath& p) {
    float sum = 0.f;
    for (std::size_t i = 1; i < p.corners.size(); ++i) sum += glm::distance(p.corners[i - 1], p.corners[i]);
    return sum;
}

}  // namespace

// What a walker is told about a path: it joins both ends, leads as near as the mesh gets, or
// there is none; the length is that of the part found.
TEST(NavMeshTest, PathsSayWhetherTheyAreCompletePartialOrInvalid) {
    NavMesh open, closed;
    ASSERT_TRUE(open.Build(Field(5.f)));
    ASSERT_TRUE(closed.Build(Field(10.f)));
    const NavMesh unbuilt;
    struct Case {
        const char* name;
        const NavMesh& mesh;
        glm::vec3 from, to;
        NavPathStatus status;
        float minLength, maxLength;
    } cases[] = {
        {"through the gap", open, {-5, 0, -6}, {-5, 0, 6}, NavPathStatus::Complete, 20.f, 40.f},
        {"straight on one side", open, {-5, 0, -6}, {5, 0, -6}, NavPathStatus::Complete, 9.5f, 10.5f},
        {"walled off", closed, {-5, 0, -6}, {-5, 0, 6}, NavPathStatus::Partial, 4.f, 7.f},
        {"end off the mesh", open, {-5, 0, -6}, {40, 0, 40}, NavPathStatus::Invalid, 0.f, 0.f},
        {"start off the mesh", open, {40, 0, 40}, {-5, 0, -6}, NavPathStatus::Invalid, 0.f, 0.f},
        {"not a number", open, {std::nanf(""), 0, 0}, {-5, 0, -6}, NavPathStatus::Invalid, 0.f, 0.f},
        {"no mesh", unbuilt, {-5, 0, -6}, {5, 0, -6}, NavPathStatus::Invalid, 0.f, 0.f},
    };
    NavPath reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath path = c.mesh.FindPath(c.from, c.to);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.Complete(), c.status == NavPathStatus::Complete);
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::Invalid);
        EXPECT_GE(path.Length(), c.minLength);
        EXPECT_LE(path.Length(), c.maxLength);
        EXPECT_NEAR(path.Length(), Length(path), 1e-4f);
        // Refilling a kept path leaves nothing of the last one behind.
        c.mesh.FindPath(c.from, c.to, reused);
        EXPECT_EQ(reused.status, path.status);
        EXPECT_EQ(reused.corners, path.corners);
    }
}

TEST(NavMeshTest, PathsGoRoundObstaclesThroughTheGap) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(Field(5.f)));
    EXPECT_GT(mesh.PolygonCount(), 0);
    const glm::vec3 from{-5, 0, -6}, to{-5, 0, 6};
    const NavPath path = mesh.FindPath(from, to);
    ASSERT_TRUE(path.Complete());
    ASSERT_GE(path.corners.size(), 3u) << "it has to turn at the gap";
    EXPECT_NEAR(glm::distance(path.corners.front(), from), 0.f, 0.3f);
    EXPECT_NEAR(glm::distance(path.corners.back(), to), 0.f, 0.3f);
    EXPECT_GT(Length(path), 20.f) << "round the end of the wall, not through it";
    bool passedTheGap = false;
    for (const auto& c : path.corners) passedTheGap = passedTheGap || c.x > 5.f;
    EXPECT_TRUE(passedTheGap);
    EXPECT_TRUE(mesh.Reachable(from, to));
}

TEST(NavMeshTest, AClosedWallMakesTheOtherSideUnreachable) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(Field(10.f)));
    const NavPath path = mesh.FindPath({-5, 0, -6}, {-5, 0, 6});
    EXPECT_FALSE(path.Complete());
    ASSERT_FALSE(path.corners.empty()) << "it still leads as near as it gets";
    EXPECT_LT(path.corners.back().z, 0.f);
    EXPECT_FALSE(mesh.Reachable({-5, 0, -6}, {-5, 0, 6}));
    EXPECT_TRUE(mesh.Reachable({-5, 0, -6}, {5, 0, -6}));
}

TEST(NavMeshTest, NearestPointSnapsOntoTheMeshWithinTheRadius) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(Field(5.f)));
    const auto above = mesh.NearestPoint({2, 1.5f, 4}, 1.f);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->y, 0.f, 0.3f);
    EXPECT_NEAR(above->x, 2.f, 0.1f);
    const auto inWall = mesh.NearestPoint({0, 0, 0}, 2.f);
    ASSERT_TRUE(inWall.has_value());
    EXPECT_GT(std::abs(inWall->z), 0.5f) << "the wall and the agent's radius round it are not walkable";
    EXPECT_FALSE(mesh.NearestPoint({40, 0, 40}, 1.f).has_value());
    EXPECT_FALSE(mesh.NearestPoint({2, 0, 4}, 0.f).has_value());
}

// Obstacles are solid, not just their surfaces: under a box taller than a walker (a building, a
// turned one too) the ground is not walkable, and the ground round it still is.
TEST(NavMeshTest, TallAndTurnedObstaclesAreSolidToTheGround) {
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.f), {-4.f, 0.f, 5.f}), glm::radians(40.f), {0.f, 1.f, 0.f});
    for (const glm::mat4& place : {glm::translate(glm::mat4(1.f), {-4.f, 0.f, 5.f}), turned}) {
        NavGeometry g;
        g.AddWalkable(MeshBuilders::Quad(20.f, 20.f), glm::mat4(1.f));
        g.AddObstacleBox({0.f, 3.f, 0.f}, {4.f, 6.f, 4.f}, place);
        g.AddObstacle(MeshBuilders::Box({3.f, 5.f, 3.f}), glm::translate(glm::mat4(1.f), {4.f, 0.f, -4.f}));
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(g));
        EXPECT_FALSE(mesh.NearestPoint({-4, 0, 5}, 1.f).has_value()) << "inside the tall box";
        EXPECT_FALSE(mesh.NearestPoint({4, 0, -4}, 0.8f).has_value()) << "inside the tall mesh";
        EXPECT_TRUE(mesh.NearestPoint({-4, 0, -5}, 0.5f).has_value());
        EXPECT_TRUE(mesh.FindPath({-8, 0, 5}, {0, 0, 5}).Complete()) << "round it";
    }
}

// Nearest points and paths are kept per exact query; after every change of the mesh (a rebuild
// on other ground, a swap, a clear) each answer, asked twice, is the one a mesh built afresh gives.
TEST(NavMeshTest, KeptNearestPointsAreTheAnswersOfAFreshMesh) {
    const struct {
        glm::vec3 p;
        float radius;
    } points[] = {{{0, 0, 0}, 2.f}, {{0, 0, 0}, 0.5f}, {{-0.f, 0, -0.f}, 2.f}, {{2, 1.5f, 4}, 1.f}, {{7, 0, 0.2f}, 1.5f}, {{40, 0, 40}, 1.f}};
    const struct {
        glm::vec3 from, to;
        float snap = 2.f;
    } paths[] = {{{-5, 0, -6}, {-5, 0, 6}},       {{0, 0, 0}, {7, 0, 0.2f}},      {{7, 0, 0.2f}, {0, 0, 0}},
                 {{7, 0, 0.2f}, {0, 0, 0}, 0.5f}, {{-5, 0, -6}, {40, 0, 40}},    {{-5, 0, -6}, {-5, 0, 6}, 0.25f}};
    // `wallEnd` is the ground `mesh` stands on now; none when it is not built.
    auto expectFresh = [&](const NavMesh& mesh, std::optional<float> wallEnd) {
        NavMesh fresh;
        if (wallEnd) {
            ASSERT_TRUE(fresh.Build(Field(*wallEnd)));
        }
        for (int round = 0; round < 2; ++round) {
            for (const auto& q : points) {
                const auto kept = mesh.NearestPoint(q.p, q.radius), want = fresh.NearestPoint(q.p, q.radius);
                EXPECT_EQ(kept.has_value(), want.has_value()) << q.p.x << " r " << q.radius;
                if (kept && want) {
                    EXPECT_TRUE(*kept == *want) << q.p.x << " r " << q.radius;
                }
            }
            for (const auto& q : paths) {
                const NavPath kept = mesh.FindPath(q.from, q.to, q.snap), want = fresh.FindPath(q.from, q.to, q.snap);
                EXPECT_EQ(kept.status, want.status) << q.from.x << " to " << q.to.x;
                EXPECT_TRUE(kept.corners == want.corners) << q.from.x << " to " << q.to.x;
            }
        }
    };
    NavMesh mesh, other;
    ASSERT_TRUE(mesh.Build(Field(5.f)));
    {
        SCOPED_TRACE("built");
        expectFresh(mesh, 5.f);
    }
    ASSERT_TRUE(mesh.Build(Field(-5.f)));
    {
        SCOPED_TRACE("rebuilt with the wall shorter");
        expectFresh(mesh, -5.f);
    }
    ASSERT_TRUE(other.Build(Field(10.f)));
    (void)other.NearestPoint({0, 0, 0}, 2.f);
    mesh.Swap(other);
    {
        SCOPED_TRACE("swapped");
        expectFresh(mesh, 10.f);
        expectFresh(other, -5.f);
    }
    mesh.Clear();
    {
        SCOPED_TRACE("cleared");
        expectFresh(mesh, std::nullopt);
    }
    ASSERT_TRUE(mesh.Build(Field(-5.f)));
    {
        SCOPED_TRACE("built again");
        expectFresh(mesh, -5.f);
    }
}

TEST(NavMeshTest, UnbuiltAndEmptyMeshesAnswerNothing) {
    testsupport::ExpectLog(R"(NAV :: nothing to build a navigation mesh from)");
    testsupport::ExpectLog(R"(NAV :: no walkable area in the navigation geometry)");
    testsupport::ExpectLog(R"(NAV :: the navigation geometry has broken or huge coordinates)");
    testsupport::LogCapture logs;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Ready());
    EXPECT_FALSE(mesh.NearestPoint({0, 0, 0}, 5.f).has_value());
    EXPECT_TRUE(mesh.FindPath({0, 0, 0}, {1, 0, 1}).corners.empty());
    EXPECT_FALSE(mesh.Build(NavGeometry{}));
    NavGeometry onlyObstacles;
    onlyObstacles.AddObstacleBox({0, 1, 0}, {4, 2, 4}, glm::mat4(1.f));
    EXPECT_FALSE(mesh.Build(onlyObstacles));
    EXPECT_FALSE(mesh.Ready());
    NavGeometry huge = Field(5.f);
    huge.AddTriangle({1e30f, 0, 0}, {1e30f, 0, 1}, {-1e30f, 0, 0}, true);
    EXPECT_FALSE(mesh.Build(huge)) << "a grid too large to make is refused";
    EXPECT_GE(logs.CountAll(), 3);
    // Settings that are not numbers fall back to the defaults.
    NavBuildSettings broken;
    broken.cellSize = std::nanf("");
    broken.agentRadius = std::nanf("");
    broken.agentHeight = -4.f;
    EXPECT_TRUE(mesh.Build(Field(5.f), broken));
}

using NavWorldTest = WorldFixture;

TEST_F(NavWorldTest, MarkersInTheSceneBuildTheIslandMeshWithoutTheSeaFloor) {
    // Land at y = 0 and, below the water, a wider sea floor.
    for (const auto& [name, radius, height] : {std::tuple{"Land", 17.f, 0.f}, std::tuple{"SeaFloor", 26.f, -3.f}}) {
        auto& ground = Shape("disc", {0, height, 0});
        ground.Object().SetActive(false);
        engine::render::MeshParams params;
        params.numbers = {{"radius", radius}, {"sides", 32.f}};
        ground.SetShape("disc", params);
        ground.Object().AddComponent<NavSurface>().minHeight = -0.3f;
        ground.Object().SetActive(true);
        (void)name;
    }
    auto& rock = Object("Rock", {5, 0, 0});
    rock.AddComponent<NavObstacle>().size = {2, 2, 2};
    auto& nav = NavWorld::Of(*rt);
    ASSERT_TRUE(nav.BuildFromScenes(rt->Scenes()));
    EXPECT_TRUE(nav.Mesh().Reachable({-8, 0, 0}, {8, 0, 0}));
    EXPECT_FALSE(nav.Mesh().NearestPoint({5, 0, 0}, 0.5f).has_value()) << "the rock is not walkable";
    EXPECT_FALSE(nav.Mesh().NearestPoint({0, -3, 21}, 2.f).has_value()) << "the sea floor is not walkable";
    EXPECT_TRUE(nav.Mesh().NearestPoint({0, 0, 10}, 1.f).has_value());
}

// A field split by a wall with a gate in its gap: the gate's object is switched as a completed
// objective switches its broken look.
struct NavBackgroundTest : WorldFixture {
    engine::SceneObject* gate = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        rt->SetLockstepWorkers(true);
        auto& ground = Shape("quad", {0, 0, 0});
        ground.Object().SetActive(false);
        ground.SetShape("quad", engine::render::MeshParams{.numbers = {{"width", 20.f}, {"depth", 20.f}}});
        ground.Object().AddComponent<NavSurface>();
        ground.Object().SetActive(true);
        Object("WallWest", {-5.5f, 0, 0}).AddComponent<NavObstacle>().size = {9, 2, 1};
        Object("WallEast", {5.5f, 0, 0}).AddComponent<NavObstacle>().size = {9, 2, 1};
        gate = &Object("Gate", {0, 0, 0});
        gate->AddComponent<NavObstacle>().size = {2.4f, 2, 1};
    }
    NavWorld& Nav() { return NavWorld::Of(*rt); }
    bool Across() { return Nav().Mesh().Reachable({0, 0, -6}, {0, 0, 6}); }
    int FramesUntilSwapped() {
        int frames = 0;
        while (Nav().Building() && frames < 100) {
            rt->Tick(16667);
            ++frames;
        }
        return frames;
    }
};

TEST_F(NavBackgroundTest, TheMeshIsBuiltOnTheWorkersAndSwappedInAFewFramesLater) {
    Nav().RequestBuild(*rt);
    EXPECT_TRUE(Nav().Building());
    EXPECT_FALSE(Nav().Mesh().Ready()) << "nothing is built inside the request";
    const int frames = FramesUntilSwapped();
    EXPECT_LE(frames, 3) << "collected next frame, swapped in the frame after the build";
    ASSERT_TRUE(Nav().Mesh().Ready());
    EXPECT_EQ(Nav().SwappedBuilds(), 1u);
    EXPECT_FALSE(Across()) << "the gate closes the gap";
    EXPECT_TRUE(Nav().Mesh().Reachable({-8, 0, -6}, {8, 0, -6}));

    // The gate opens: walkers keep the old mesh, whole and working, until the new one is in.
    gate->SetActive(false);
    Nav().RequestBuild(*rt);
    Nav().RequestBuild(*rt);  // asked twice in one frame: one build
    EXPECT_FALSE(Across());
    rt->Tick(16667);
    EXPECT_TRUE(Nav().Mesh().Ready());
    EXPECT_FALSE(Across()) << "still the old mesh while the new one is built";
    FramesUntilSwapped();
    EXPECT_TRUE(Across());
    EXPECT_EQ(Nav().SwappedBuilds(), 3u);
}

// A request that comes while a build runs wins: the map as it is now goes in, not the older one.
TEST_F(NavBackgroundTest, TheNewestRequestIsTheOneSwappedIn) {
    Nav().RequestBuild(*rt);
    rt->Tick(16667);  // collected with the gate closed, building
    gate->SetActive(false);
    Nav().RequestBuild(*rt);
    FramesUntilSwapped();
    EXPECT_FALSE(Nav().Building());
    EXPECT_TRUE(Across());
}

// Work still on the workers when the runtime goes touches nothing that is gone.
TEST_F(NavBackgroundTest, ARuntimeClosedMidBuildLeavesCleanly) {
    Nav().RequestBuild(*rt);
    rt->Tick(16667);
    rt.reset();
}
