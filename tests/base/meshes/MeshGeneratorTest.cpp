/*
 * Exercises mesh building, the grid mesh and the managers' holder, mostly on the runtime of the
 * world fixture. The mesh tests fetch the generator from that runtime, build shapes of small round
 * sizes and compare counts, positions and uvs with values that can be worked out by hand. The grid
 * test calls static functions and needs no runtime. The holder test depends on root order and on
 * the moment a destroyed object really leaves the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/engine/render3d/WorldFixture.h"
#include "tests/support/LogCapture.h"
#include "base/meshes/ManagerHolder.h"
#include "base/meshes/MeshGenerator.h"
#include "base/meshes/TextureMaker.h"

using campfire::MeshGenerator;
using campfire::TextureMaker;

using MeshGeneratorTest = WorldFixture;

TEST_F(MeshGeneratorTest, EqualArgumentsShareOneMesh) {
    auto& gen = MeshGenerator::Of(*rt);
    auto a = gen.createDonutBlock2D(90.f, 2.f, 0.5f, 6);
    EXPECT_EQ(a, gen.createDonutBlock2D(90.f, 2.f, 0.5f, 6));
    EXPECT_NE(a, gen.createDonutBlock2D(90.f, 2.f, 0.5f, 7));
    // Solids of other heights and planes of other tilings are other meshes.
    EXPECT_NE(gen.createDonutBlock3D(90.f, 2.f, 0.5f, 1.f, 6), gen.createDonutBlock3D(90.f, 2.f, 0.5f, 2.f, 6));
    EXPECT_NE(gen.createFlatPlane2D(2, 4, 1, {1, 2}), gen.createFlatPlane2D(2, 4, 1, {2, 1}));
    // Equal arguments add no entry, so the sum is two flat sectors (6 and 7 steps), two solids and
    // two planes.
    EXPECT_EQ(gen.CachedCount(), 6u);
    EXPECT_EQ(&MeshGenerator::Of(*rt), &gen);
    EXPECT_EQ(MeshGenerator::Number(0.5f), "0.5");
    EXPECT_EQ(MeshGenerator::Number(90.f), "90");
}

TEST_F(MeshGeneratorTest, RingSectorsHaveTheirVertexAndIndexCounts) {
    auto& gen = MeshGenerator::Of(*rt);
    struct Case {
        float size;
        int step;
        std::size_t vertices, indices;
    };
    // The counts fit 8 vertices per station and 4 quads per segment: 4 steps make 5 stations, so 5
    // * 8 = 40 vertices and 4 * 4 * 6 = 96 indices. The half ring also has two open ends, at 4
    // vertices and 6 indices each, which gives 48 and 108.
    for (const Case& c : {Case{360.f, 4, 40, 96}, Case{180.f, 4, 48, 108}}) {
        auto mesh = gen.createDonutBlock3D(c.size, 2.f, 1.f, 0.5f, c.step);
        EXPECT_EQ(mesh->Vertices().size(), c.vertices) << c.size;
        EXPECT_EQ(mesh->Indices().size(), c.indices) << c.size;
        EXPECT_NEAR(mesh->GetBounds().max.y, 0.5f, 1e-5f);
    }
    auto flat = gen.createDonutBlock2D(90.f, 2.f, 1.f, 3);
    ASSERT_EQ(flat->Vertices().size(), 8u);
    EXPECT_EQ(flat->Indices().size(), 18u);
    // Headings run from +z towards +x: station 0 on +z, the last at 90 degrees on +x.
    EXPECT_NEAR(flat->Vertices()[0].position.z, 2.f, 1e-5f);
    EXPECT_NEAR(flat->Vertices()[1].position.z, 3.f, 1e-5f);
    EXPECT_NEAR(flat->Vertices()[7].position.x, 3.f, 1e-5f);
    EXPECT_FLOAT_EQ(flat->Uv(0)[7].x, 1.f);
    for (const auto& v : flat->Vertices()) EXPECT_GT(v.normal.y, 0.99f) << "the flat sector faces up";
}

TEST_F(MeshGeneratorTest, AStepOfZeroBuildsOneSegmentInsteadOfDividingByZero) {
    testsupport::LogCapture logs;
    auto& gen = MeshGenerator::Of(*rt);
    for (int step : {0, -3}) {
        auto flat = gen.createDonutBlock2D(90.f, 1.f, 1.f, step);
        EXPECT_EQ(flat->Vertices().size(), 4u);
        auto solid = gen.createDonutBlock3D(90.f, 1.f, 1.f, 1.f, step);
        // One segment has 2 stations of 8 vertices plus two end caps of 4: 16 + 8 = 24.
        EXPECT_EQ(solid->Vertices().size(), 24u);
        for (const auto& v : solid->Vertices()) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.normal.x));
    }
    EXPECT_GE(logs.Count(engine::log::Level::Warning, "step"), 2);
}

TEST_F(MeshGeneratorTest, TheSlopedPlaneSpansItsSizeAndTiles) {
    auto plane = MeshGenerator::Of(*rt).createFlatPlane2D(2.f, 4.f, 1.f, {1.f, 2.f});
    const auto& b = plane->GetBounds();
    EXPECT_FLOAT_EQ(b.min.x, -1.f);
    EXPECT_FLOAT_EQ(b.max.x, 1.f);
    EXPECT_FLOAT_EQ(b.min.z, 0.f);
    EXPECT_FLOAT_EQ(b.max.z, 4.f);
    EXPECT_FLOAT_EQ(plane->Vertices()[1].position.y, 1.f);
    EXPECT_FLOAT_EQ(plane->Vertices()[2].position.y, 1.f);
    EXPECT_EQ(plane->Uv(0)[2], glm::vec2(2.f, 2.f));
}

TEST(TextureMakerTest, GridCellsCarryTheirCentreAndHalfSize) {
    auto grid = TextureMaker::BuildGridMesh(2, 1);
    ASSERT_EQ(grid->Vertices().size(), 8u);
    EXPECT_EQ(grid->Indices().size(), 12u);
    // Vertices 4 to 7 belong to the right one of two cells, which spans 0.5 to 1 in x: centre
    // 0.75, half size 0.25.
    for (int v = 4; v < 8; ++v) {
        EXPECT_EQ(grid->Uv(1)[v], glm::vec2(0.75f, 0.5f));
        EXPECT_EQ(grid->Uv(2)[v], glm::vec2(0.25f, 0.5f));
    }
    EXPECT_EQ(grid->Uv(0)[6], glm::vec2(1.f, 1.f));
    // Counts below one are raised to one, leaving a single cell of 4 vertices.
    EXPECT_EQ(TextureMaker::BuildGridMesh(0, -1)->Vertices().size(), 4u);
    EXPECT_EQ(TextureMaker::ResultName(256, 128), "texture_256x128");
}

using ManagerHolderTest = WorldFixture;

TEST_F(ManagerHolderTest, TheHolderIsMadeOnceFirstAmongRootsAndAgainAfterDestruction) {
    Object("Earlier");
    engine::Transform& holder = campfire::ManagerHolder::Holder(*rt);
    EXPECT_EQ(holder.Owner().Name(), "System Managers");
    EXPECT_EQ(holder.Owner().SiblingIndex(), 0);
    EXPECT_EQ(&campfire::ManagerHolder::Holder(*rt), &holder);
    holder.Owner().Destroy();
    // Destroy alone leaves the object in place until this pass, so the holder must be asked for
    // again after it.
    rt->Scenes().ProcessDestroyed();
    engine::Transform& again = campfire::ManagerHolder::Holder(*rt);
    EXPECT_EQ(again.Owner().Name(), "System Managers");
    EXPECT_EQ(again.Owner().GetScene()->RootCount(), 2u);
}
