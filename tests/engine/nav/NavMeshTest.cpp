#include <gtest/gtest.h>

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

TEST(NavMeshTest, PathsGoRoundObstaclesThroughTheGap) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(Field(5.f)));
    EXPECT_GT(mesh.PolygonCount(), 0);
    const glm::vec3 from{-5, 0, -6}, to{-5, 0, 6};
    const NavPath path = mesh.FindPath(from, to);
    ASSERT_TRUE(path.complete);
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
    EXPECT_FALSE(path.complete);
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
        EXPECT_TRUE(mesh.FindPath({-8, 0, 5}, {0, 0, 5}).complete) << "round it";
    }
}

TEST(NavMeshTest, UnbuiltAndEmptyMeshesAnswerNothing) {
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
    auto& ground = Shape("island", {0, 0, 0});
    ground.Object().SetActive(false);
    engine::render::MeshParams params;
    params.numbers = {{"radius", 15.f}, {"beach", 2.f}, {"roughness", 0.f}, {"seaDepth", 3.f}};
    ground.SetShape("island", params);
    ground.Object().AddComponent<NavSurface>().minHeight = -0.3f;
    ground.Object().SetActive(true);
    auto& rock = Object("Rock", {5, 0, 0});
    rock.AddComponent<NavObstacle>().size = {2, 2, 2};
    auto& nav = NavWorld::Of(*rt);
    ASSERT_TRUE(nav.BuildFromScenes(rt->Scenes()));
    EXPECT_TRUE(nav.Mesh().Reachable({-8, 0, 0}, {8, 0, 0}));
    EXPECT_FALSE(nav.Mesh().NearestPoint({5, 0, 0}, 0.5f).has_value()) << "the rock is not walkable";
    EXPECT_FALSE(nav.Mesh().NearestPoint({0, -3, 21}, 2.f).has_value()) << "the sea floor is not walkable";
    EXPECT_TRUE(nav.Mesh().NearestPoint({0, 0, 10}, 1.f).has_value());
}
