#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/MeshBuilderTable.h"
#include "world/map/IslandMesh.h"

namespace campfire {
namespace {

TEST(IslandMesh, IslandHasLandAtGroundLevelAShoreAndASeaFloor) {
    IslandShape shape;
    shape.outline = {{-20, -10}, {20, -10}, {25, 10}, {-15, 15}};
    shape.center = {0, 0};
    shape.roughness = 0.f;
    shape.beach = 3.f;
    shape.seaDepth = 2.f;
    const engine::render::Mesh island = IslandMesh::Build(shape);
    ASSERT_EQ(island.Indices().size() % 3, 0u);
    for (std::uint32_t i : island.Indices()) ASSERT_LT(i, island.Vertices().size());
    EXPECT_NEAR(island.GetBounds().min.y, -2.f, 1e-4f);
    EXPECT_NEAR(island.GetBounds().max.y, 0.f, 1e-4f);
    // Land (y = 0) reaches to a beach's width inside the outline; the ground beyond it is under y = 0.
    float farthestLand = 0.f;
    for (const auto& v : island.Vertices())
        if (v.position.y > -1e-4f) farthestLand = std::max(farthestLand, std::abs(v.position.x));
    EXPECT_GT(farthestLand, 14.f);
    EXPECT_LT(farthestLand, 25.f);
    for (const auto& v : island.Vertices()) EXPECT_GT(v.normal.y, 0.f) << "ground faces up";
    // The sea floor reaches beyond the outline on every side.
    EXPECT_LT(island.GetBounds().min.x, -20.f);
    EXPECT_GT(island.GetBounds().max.z, 15.f);
}

// The table gives the shape by the name templates use; the same parameters give the same mesh
// as the builder; the engine's own shapes stay reachable through the table.
TEST(IslandMesh, TheTableBuildsTheIslandByNameAndKeepsTheEngineShapes) {
    engine::render::MeshBuilderTable table;
    EXPECT_EQ(table.Build("island", {}), nullptr);
    IslandMesh::Register(table);
    engine::render::MeshParams params;
    params.numbers = {{"radius", 12.f}, {"beach", 2.f}};
    const auto built = table.Build("island", params);
    ASSERT_NE(built, nullptr);
    const engine::render::Mesh direct = IslandMesh::Build(IslandMesh::ShapeOf(params));
    ASSERT_EQ(built->Vertices().size(), direct.Vertices().size());
    for (std::size_t i = 0; i < direct.Vertices().size(); ++i) {
        EXPECT_EQ(built->Vertices()[i].position, direct.Vertices()[i].position);
        EXPECT_EQ(built->Vertices()[i].color, direct.Vertices()[i].color);
    }
    EXPECT_NE(table.Build("box", {}), nullptr);
}

}  // namespace
}  // namespace campfire
