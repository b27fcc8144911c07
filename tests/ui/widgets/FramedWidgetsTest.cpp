/*
 * Tests UI widgets in a small scene: a grid that centres its last row, an image that adds frame
 * coordinates to its mesh, a mover that scrolls an item to the middle, and a component that copies
 * one label's text to another. Mesh and hit checks hand the image a rectangle directly, so they
 * need no layout pass. The grid is drawn once, and the scroll scene runs a frame, before positions
 * are read. The last test follows the frame coordinates from the generated mesh into the draw
 * list.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/CustomFrameImage.h"
#include "ui/widgets/LabelTextDuplicate.h"
#include "ui/widgets/RewardListGrid.h"
#include "ui/widgets/ScrollRectMover.h"

namespace {

using campfire::CustomFrameImage;
using engine::render::Rect;

// The canvas walk is run for its effect on the scene: afterwards the grid's children hold their
// laid-out rectangles. The list it fills is dropped on return.
void Walk(uitest::UiScene& s) {
    engine::render::DrawList list;
    engine::CanvasRenderer::Draw(s.rt.Scenes(), list, engine::UiScreen{});
}

TEST(RewardListGridTest, OneRowWhileFewThenFixedColumnsWithTheLastRowCentred) {
    struct Case {
        int children;
        int columns;
        std::vector<float> xs;  // per child
    };
    // Cells 100 wide with 10 spacing: a pitch of 110.
    const std::vector<Case> cases = {
        {4, 4, {0, 110, 220, 330}},
        {5, 3, {0, 110, 220, 55, 165}},
        {6, 3, {0, 110, 220, 0, 110, 220}},
    };
    // Five children in three columns: the grid is 3 * 100 + 2 * 10 = 320 wide and its last row of
    // two takes 210, so that row starts at (320 - 210) / 2 = 55 and its next cell at 165.
    for (const Case& c : cases) {
        uitest::UiScene s;
        auto& canvas = s.Canvas("C");
        auto& o = s.Box("Grid", canvas, 0, 0, 0, 500, false);
        auto& grid = o.AddComponent<campfire::RewardListGrid>();
        grid._spacing = {10.f, 10.f};
        std::vector<engine::SceneObject*> items;
        for (int i = 0; i < c.children; ++i) items.push_back(&s.Box("Item", o, 0, 0, 10, 10));
        EXPECT_EQ(grid.Columns(), c.columns);
        engine::LayoutSize size;
        grid.GetLayoutSize(size, {});
        // The box starts zero wide. The preferred width makes it exactly as wide as a full row, so
        // full rows are expected to start at 0.
        o.GetComponent<engine::RectTransform>()->sizeDelta.x = size.preferred.x;
        Walk(s);
        for (int i = 0; i < c.children; ++i) {
            const Rect r = items[static_cast<std::size_t>(i)]->GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_FLOAT_EQ(r.x, c.xs[static_cast<std::size_t>(i)]) << c.children << " children, item " << i;
            EXPECT_FLOAT_EQ(r.y, i < c.columns ? 0.f : 110.f);
            EXPECT_FLOAT_EQ(r.w, 100.f);
        }
    }
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& grid = s.Box("Grid", canvas, 0, 0, 100, 100, false).AddComponent<campfire::RewardListGrid>();
    grid.padding = {4, 4, 6, 8};
    grid._spacing = {0.f, 3.f};
    engine::LayoutSize size;
    grid.GetLayoutSize(size, {});
    // Without children there are no rows: the vertical padding 6 + 8 gives 14, and one spacing of
    // 3 is still taken off, so 11 is expected.
    EXPECT_FLOAT_EQ(size.preferred.y, 14.f - 3.f);
}

// One image on a 100 by 60 box and two sprites: one with borders for slicing, one round with
// transparent corners for the hit test.
struct Framed : ::testing::Test {
    uitest::UiScene s;
    engine::SpriteLibrary sprites;
    CustomFrameImage* image = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with image
        // still null.
        ASSERT_TRUE(sprites.LoadDocument(R"({ "scale": 2, "sprites": [
            { "name": "Frame", "size": [40, 40], "border": [10, 10, 10, 10],
              "shapes": [ { "shape": "roundRect", "rect": [0, 0, 40, 40], "radius": 0 } ] },
            { "name": "Disc", "size": [40, 40], "shapes": [ { "shape": "circle", "center": [20, 20], "radius": 19 } ] } ] })",
                                          "test"));
        auto& canvas = s.Canvas("C");
        image = &s.Box("Frame", canvas, 0, 0, 100, 60, false).AddComponent<CustomFrameImage>();
        image->SetSprite(sprites.Find("Frame"));
    }
};

TEST_F(Framed, SlicedStopsAndFrameCoordinates) {
    EXPECT_TRUE(image->SetType(CustomFrameImage::Type::Sliced));
    EXPECT_FALSE(image->SetType(CustomFrameImage::Type::Sliced));  // no change, not stored
    // Sprite ppu 200 against the reference 100: borders of 10 sprite pixels are 5 units.
    auto mesh = image->GenerateMesh({0, 0, 100, 60});
    // Nine quads with four vertices of their own make 36, and two triangles each make 9 * 6 = 54
    // indices. Corners shared by neighbours are repeated, not merged.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 60.f);  // the first quad starts bottom-left
    EXPECT_FLOAT_EQ(mesh.vertices[3].position.x, 5.f);
    // The frame coordinate is the position within the whole rectangle: 5 of 100 units.
    EXPECT_FLOAT_EQ(mesh.vertices[3].frame.x, 0.05f);
    EXPECT_EQ(mesh.indices.size(), 54u);
    EXPECT_EQ((std::vector<std::uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 6)),
              (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));

    image->SetFillCenter(false);
    EXPECT_EQ(image->GenerateMesh({0, 0, 100, 60}).vertices.size(), 32u);

    // Narrower than both side borders: they share the width and the middle's frame stops meet.
    mesh = image->GenerateMesh({0, 0, 6, 60});
    // The two borders ask for 5 + 5 = 10 units and get 6, so each shrinks to 3. The middle column
    // then has no width, and both its edges lie at 3 / 6 = 0.5 of the frame.
    for (const auto& v : mesh.vertices) {
        EXPECT_TRUE(v.position.x == 0.f || v.position.x == 3.f || v.position.x == 6.f);
        if (v.position.x == 3.f) {
            EXPECT_FLOAT_EQ(v.frame.x, 0.5f);
        }
    }

    image->SetPixelsPerUnitMultiplier(0.f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(Framed, SimpleKeepsAspectAndAlphaDecidesHits) {
    image->SetSprite(sprites.Find("Disc"));
    image->SetPreserveAspect(true);
    auto mesh = image->GenerateMesh({0, 0, 100, 60});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 0.f);  // 60x60 at the pivot's side (left)
    // The 60 unit square leaves 40 of the 100 units free, and pivot x times 40 is its left edge: 0
    // for the box's first pivot, 20 for 0.5, which puts the right edge at 80.
    image->Object().GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    mesh = image->GenerateMesh({0, 0, 100, 60});
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 20.f);  // in the middle of 100
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 80.f);

    // With the aspect rule off, the 40 by 40 rectangle matches the 40 by 40 sprite, so hit points
    // read as sprite pixels. (1, 1) is about 26.9 from the centre (20, 20), outside the radius of
    // 19.
    image->SetPreserveAspect(false);
    const Rect r{0, 0, 40, 40};
    EXPECT_TRUE(image->HitTest({1, 1}, r));  // threshold 0: the whole rectangle
    EXPECT_TRUE(image->SetAlphaHitTestMinimumThreshold(0.5f));
    EXPECT_FALSE(image->HitTest({1, 1}, r));  // the disc's transparent corner
    EXPECT_TRUE(image->HitTest({20, 20}, r));
    // Alpha ends at 1, so a threshold above it rejects even the opaque centre.
    image->SetAlphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(image->HitTest({20, 20}, r));

    // A sprite that cannot be read resets the threshold, with the warning.
    testsupport::LogCapture logs;
    engine::render::Sprite bare;
    // A non-zero threshold goes in while the disc is still set, so the 0 read below can only come
    // from the sprite change.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    image->SetSprite(&bare);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.f);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "Resetting the AlphaHitThreshold to 0."), 1);
    EXPECT_FALSE(image->SetAlphaHitTestMinimumThreshold(0.3f));
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "should not be modified"), 1);
}

// A vertical list of 1000 units in a view of 100, which leaves 900 units to scroll. The mover is
// handed no ScrollRect and finds the one on its own object; the frame at the end lets the
// components start before a test uses them.
struct Mover : ::testing::Test {
    uitest::UiScene s;
    engine::ScrollRect* scroll = nullptr;
    campfire::ScrollRectMover* mover = nullptr;
    engine::RectTransform* item = nullptr;
    void SetUp() override {
        auto& canvas = s.Canvas("C");
        auto& view = s.Box("View", canvas, 0, 0, 100, 100);
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto& content = s.Box("Content", view, 0, 0, 100, 1000);
        scroll->content = content.GetComponent<engine::RectTransform>();
        item = s.Box("Item", content, 0, 500, 100, 100).GetComponent<engine::RectTransform>();
        mover = &view.AddComponent<campfire::ScrollRectMover>();
        s.Frame();
    }
};

TEST_F(Mover, CentresTheItemAtOnceOrWithAnAnimationADragMayStop) {
    EXPECT_EQ(mover->ScrollRect(), scroll);
    // Item centre 550 from the top is 450 from the bottom: (450 - 50) / (1000 - 100).
    const float expected = 400.f / 900.f;
    EXPECT_NEAR(mover->CalculateFocusedScrollPosition(*item).y, expected, 1e-5f);
    mover->FocusOnItem(*item);
    const Rect r = item->WorldRect();
    EXPECT_NEAR(r.y + r.h * 0.5f, 50.f, 1e-3f);

    // Back to the top, so the animation has a distance to cover: normalized y runs from 1 there
    // down to about 0.444.
    scroll->SetNormalizedPosition({0.f, 1.f});
    mover->FocusOnItemWithAnimation(*item, 2.f);
    s.Frame();
    EXPECT_TRUE(mover->IsAnimating());
    engine::PointerEventData drag;
    mover->OnBeginDrag(drag);  // not asked to stop for drags: keeps going
    for (int i = 0; i < 40; ++i) s.Frame();
    EXPECT_FALSE(mover->IsAnimating());
    EXPECT_NEAR(scroll->NormalizedPosition().y, expected, 1e-5f);

    mover->needSkipAnimationByDrag = true;
    scroll->SetNormalizedPosition({0.f, 1.f});
    mover->FocusOnItemWithAnimation(*item, 2.f);
    s.Frame();
    s.Frame();
    mover->OnBeginDrag(drag);
    const float stoppedAt = scroll->NormalizedPosition().y;
    for (int i = 0; i < 40; ++i) s.Frame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, stoppedAt);
    // The position falls from 1 towards 0.444, so a larger value means that the item had not yet
    // arrived.
    EXPECT_GT(stoppedAt, expected);

    // A content smaller than its viewport does not move.
    scroll->content->sizeDelta.y = 50.f;
    const glm::vec2 before = scroll->content->anchoredPosition;
    mover->FocusOnItem(*item);
    EXPECT_EQ(scroll->content->anchoredPosition, before);
}

TEST(LabelTextDuplicateTest, MirrorsTheSourceWhenItChanges) {
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& source = s.Box("Source", canvas, 0, 0, 10, 10, false).AddComponent<engine::Label>();
    auto& target = s.Box("Target", canvas, 0, 0, 10, 10, false).AddComponent<engine::Label>();
    source.text = "12";
    auto& holder = s.rt.Scenes().CreateObject("Dup");
    // The holder is inactive while the component is added and both labels are assigned, so the
    // first copy, made on enabling, finds its references in place.
    holder.SetActive(false);
    auto& dup = holder.AddComponent<campfire::LabelTextDuplicate>();
    dup._sourceText = &source;
    dup._targetText = &target;
    holder.SetActive(true);
    EXPECT_EQ(target.text, "12");  // copied once when enabled
    source.text = "1.5K";
    s.Frame();
    EXPECT_EQ(target.text, "1.5K");
}

}  // namespace

namespace {

// What reaches the renderer: the frame coordinates ride on every vertex of the sliced mesh,
// beside the sprite's own texture coordinates, and the frame batches with plain images.
TEST_F(Framed, FrameCoordinatesReachTheDrawnVerticesAndBatchWithOtherImages) {
    engine::render::NullRenderer renderer;
    sprites.Upload(renderer);
    image->SetType(CustomFrameImage::Type::Sliced);
    image->frameShading = 0.4f;
    const auto mesh = image->GenerateMesh({0, 0, 100, 60});
    engine::render::DrawList list;
    engine::UiDrawContext context{list, nullptr, &sprites};
    auto& plain = s.rt.Scenes().CreateObject("Plain").AddComponent<engine::Image>();
    plain.sprite = "Disc";
    plain.Draw(context, {0, 0, 20, 20}, 1.f);
    // The plain image's vertices come first, so the framed mesh starts at this offset in the
    // shared list and the second plain quad follows it.
    const std::size_t first = list.Vertices().size();
    image->Draw(context, {0, 0, 100, 60}, 1.f);
    plain.Draw(context, {0, 30, 20, 20}, 1.f);
    ASSERT_EQ(list.Vertices().size(), first + mesh.vertices.size() + 4);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = list.Vertices()[first + i];
        SCOPED_TRACE(i);
        // The kind is stored per vertex, so framed and plain quads can share one command. The
        // extra values hold the frame x and y, then the shading of 0.4.
        EXPECT_EQ(v.kind, engine::render::VertexKind::Framed);
        EXPECT_FLOAT_EQ(v.u, mesh.vertices[i].uv.x);
        EXPECT_FLOAT_EQ(v.extra[0], mesh.vertices[i].frame.x);
        EXPECT_FLOAT_EQ(v.extra[1], mesh.vertices[i].frame.y);
        EXPECT_FLOAT_EQ(v.extra[2], 0.4f);
    }
    EXPECT_EQ(list.Vertices().back().kind, engine::render::VertexKind::Textured);
    EXPECT_EQ(list.Commands().size(), 1u);  // one atlas: one draw call
}

}  // namespace
