#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/render/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::RenderLogCapture;

// Every index of every command, so a test sees which triangles a command draws.
void ExpectCommandsCoverIndices(const DrawList& list) {
    std::uint32_t next = 0;
    for (const DrawCommand& command : list.Commands()) {
        EXPECT_EQ(command.firstIndex, next);
        next += command.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
    for (std::uint32_t index : list.Indices()) EXPECT_LT(index, list.Vertices().size());
}

TEST(DrawListTest, RectIsTwoTrianglesOverItsCorners) {
    DrawList list;
    const Color orange{1.f, 0.5f, 0.f, 1.f};
    list.AddRect({10.f, 20.f, 30.f, 40.f}, orange);
    list.AddRect({0.f, 0.f, 1.f, 1.f}, Color::White());

    ASSERT_EQ(list.Vertices().size(), 8u);
    const Vertex* v = list.Vertices().data();
    EXPECT_FLOAT_EQ(v[0].x, 10.f); EXPECT_FLOAT_EQ(v[0].y, 20.f);  // top-left
    EXPECT_FLOAT_EQ(v[1].x, 40.f); EXPECT_FLOAT_EQ(v[1].y, 20.f);  // top-right
    EXPECT_FLOAT_EQ(v[2].x, 40.f); EXPECT_FLOAT_EQ(v[2].y, 60.f);  // bottom-right
    EXPECT_FLOAT_EQ(v[3].x, 10.f); EXPECT_FLOAT_EQ(v[3].y, 60.f);  // bottom-left
    EXPECT_EQ(v[0].color, 0xFF8000FFu);
    EXPECT_EQ(v[4].color, 0xFFFFFFFFu);

    const std::vector<std::uint32_t> expected = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    EXPECT_EQ(list.Indices(), expected);
    ASSERT_EQ(list.Commands().size(), 1u);  // flat rects share one draw call
    EXPECT_EQ(list.Commands()[0].texture, kNoTexture);
    EXPECT_FALSE(list.Commands()[0].clipped);
}

TEST(DrawListTest, ImageMapsItsUvRectOntoTheCorners) {
    DrawList list;
    list.AddImage({0.f, 0.f, 64.f, 32.f}, {0.25f, 0.5f, 0.5f, 0.25f}, 7, {1.f, 1.f, 1.f, 0.5f});
    ASSERT_EQ(list.Vertices().size(), 4u);
    const Vertex* v = list.Vertices().data();
    EXPECT_FLOAT_EQ(v[0].u, 0.25f); EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[2].u, 0.75f); EXPECT_FLOAT_EQ(v[2].v, 0.75f);
    EXPECT_EQ(v[0].color, 0xFFFFFF80u);
    EXPECT_EQ(list.Commands()[0].texture, 7u);
}

TEST(DrawListTest, CommandBreaksWhenTextureOrClipChanges) {
    DrawList list;
    list.AddRect({0, 0, 10, 10}, Color::White());
    list.AddRect({0, 0, 10, 10}, Color::White());        // merges
    list.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, 5);       // new texture
    list.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, 5);       // merges
    list.PushClip({0, 0, 5, 5});
    list.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, 5);       // same texture, now clipped
    list.PopClip();
    list.AddImage({0, 0, 10, 10}, {0, 0, 1, 1}, 5);       // unclipped again

    struct Expected { TextureId texture; bool clipped; std::uint32_t indices; };
    const Expected expected[] = {{kNoTexture, false, 12}, {5, false, 12}, {5, true, 6}, {5, false, 6}};
    ASSERT_EQ(list.Commands().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.Commands()[i].texture, expected[i].texture);
        EXPECT_EQ(list.Commands()[i].clipped, expected[i].clipped);
        EXPECT_EQ(list.Commands()[i].indexCount, expected[i].indices);
    }
    EXPECT_EQ(list.Commands()[2].clip, (Rect{0, 0, 5, 5}));
    ExpectCommandsCoverIndices(list);
}

TEST(DrawListTest, ClipStackIntersectsAndRestores) {
    DrawList list;
    EXPECT_FALSE(list.HasClip());
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 60, 100, 100});
    EXPECT_EQ(list.CurrentClip(), (Rect{50, 60, 50, 40}));
    list.AddRect({0, 0, 200, 200}, Color::White());  // overlaps: kept whole, the scissor cuts it
    EXPECT_EQ(list.Commands().back().clip, (Rect{50, 60, 50, 40}));
    EXPECT_FLOAT_EQ(list.Vertices()[2].x, 200.f);
    list.PopClip();
    EXPECT_EQ(list.CurrentClip(), (Rect{0, 0, 100, 100}));
    list.PopClip();
    EXPECT_FALSE(list.HasClip());

    RenderLogCapture logs;
    list.PopClip();  // unbalanced: reported, not fatal
    EXPECT_EQ(logs.Count(log::Level::Warning, "PopClip"), 1);
    EXPECT_FALSE(list.HasClip());
}

TEST(DrawListTest, GeometryOutsideTheClipIsDropped) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.AddRect({100, 0, 10, 10}, Color::White());  // touches the edge only
    list.AddRect({0, 200, 10, 10}, Color::White());
    list.AddRect({5, 5, 0, 10}, Color::White());     // no area
    EXPECT_TRUE(list.Empty());

    list.PushClip({200, 200, 10, 10});  // disjoint: nothing may draw inside
    EXPECT_TRUE(list.CurrentClip().IsEmpty());
    const Vertex tri[] = {{0, 0}, {1000, 0}, {0, 1000}};
    const std::uint32_t idx[] = {0, 1, 2};
    list.AddMesh(tri, idx);
    list.AddRect({0, 0, 1000, 1000}, Color::White());
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Vertices().empty());
}

TEST(DrawListTest, MeshIndicesAreRebasedAndBadMeshesDropped) {
    DrawList list;
    list.AddRect({0, 0, 1, 1}, Color::White());
    const Vertex strip[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::uint32_t good[] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(strip, good, 3);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[1].texture, 3u);
    const std::vector<std::uint32_t> rebased(list.Indices().begin() + 6, list.Indices().end());
    EXPECT_EQ(rebased, (std::vector<std::uint32_t>{4, 5, 6, 6, 7, 4}));

    RenderLogCapture logs;
    const std::uint32_t beyond[] = {0, 1, 4};
    const std::uint32_t partial[] = {0, 1, 2, 3};
    list.AddMesh(strip, beyond, 3);
    list.AddMesh(strip, partial, 3);
    EXPECT_EQ(logs.Count(log::Level::Warning, "mesh"), 2);
    EXPECT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Indices().size(), 12u);
    ExpectCommandsCoverIndices(list);
}

TEST(DrawListTest, ClearForgetsGeometryAndClips) {
    DrawList list;
    list.PushClip({0, 0, 10, 10});
    list.AddRect({0, 0, 5, 5}, Color::White());
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_TRUE(list.Indices().empty());
    EXPECT_FALSE(list.HasClip());
}

}  // namespace
}  // namespace engine::render
