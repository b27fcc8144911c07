/*
 * Checks how a rect is placed from its anchors and how layout groups and a size fitter arrange
 * children. The first test calls the rect calculation directly for a table of cases. The others
 * build a group with children through the fixture, set fields on it, and call Rects, which runs a
 * canvas draw so that layout happens before the world rects are read. Fields must therefore be set
 * before Rects. In these rects y grows downward.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::RectTransform;
using engine::render::Rect;

TEST(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // Spans x 100 to 500 and y 200 to 500. The origin away from zero and the unequal sides make a
    // forgotten offset or swapped axes show up.
    const Rect parent{100.f, 200.f, 400.f, 300.f};
    // Size is the anchor span times the parent size plus sizeDelta, and the pivot point of the
    // rect lands on the anchor point plus the position. For the bottom-right case the anchor is
    // (500, 500), the offset moves it to (484, 488), and taking off the full 200x40 gives (284,
    // 448). Between stretched anchors the pivot also picks the reference point: the band's is at x
    // 300, y 434.
    const std::vector<Case> cases = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 220, 30, 40}},
        {"bottom-right corner, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-16, -12}, {200, 40}, {284, 448, 200, 40}},
        {"stretch fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {"stretch with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8}, {104, 204, 392, 292}},
        {"horizontal stretch, fixed height, pivot bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 60}, {110, 430, 380, 60}},
        {"pivot moves the rect round the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {200, 350, 100, 50}},
        {"a band across the middle", {0.1f, 0.78f}, {0.9f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {0, 120}, {140, 374, 320, 120}},
    };
    for (const Case& c : cases) {
        RectTransform t;
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.position;
        t.sizeDelta = c.sizeDelta;
        const Rect r = t.RectIn(parent);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3f) << c.name;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3f) << c.name;
    }
}

// Keeps the children in creation order, so index i in the result of Rects belongs to children[i].
// A second call to Group would append to the same list.
struct Layout : ::testing::Test {
    uitest::UiScene s;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* group = nullptr;
    std::vector<engine::SceneObject*> children;

    void SetUp() override { canvas = &s.Canvas("C"); }
    template <class G>
    G& Group(float w, float h, int count, glm::vec2 childSize = {40, 20}) {
        group = &s.Box("Group", *canvas, 0, 0, w, h, false);
        auto& g = group->AddComponent<G>();
        // The children all start at (0, 0), so a different position in the results comes from the
        // layout or from the test itself.
        for (int i = 0; i < count; ++i) children.push_back(&s.Box("Child", *group, 0, 0, childSize.x, childSize.y));
        return g;
    }
    // Walks the tree as a frame would (layout happens on the way) and returns child rects.
    std::vector<Rect> Rects() {
        engine::render::DrawList list;
        // The draw list is thrown away; only the layout done during the walk is wanted.
        engine::CanvasRenderer::Draw(s.rt.Scenes(), list, engine::UiScreen{});
        std::vector<Rect> out;
        for (auto* c : children) out.push_back(c->GetComponent<RectTransform>()->WorldRect());
        return out;
    }
};

TEST_F(Layout, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto& g = Group<engine::HorizontalLayoutGroup>(300, 100, 3);
    g.padding = {10, 10, 5, 5};
    g.spacing = 8;
    g.childAlignment = engine::TextAnchor::MiddleCenter;
    const auto r = Rects();
    // Block of 3*40 + 2*8 = 136 centred in 280: starts at 10 + 72.
    EXPECT_FLOAT_EQ(r[0].x, 82.f);
    // Each step is one child plus the gap, 40 + 8 = 48.
    EXPECT_FLOAT_EQ(r[1].x, 130.f);
    EXPECT_FLOAT_EQ(r[2].x, 178.f);
    // Padding leaves 100 - 10 = 90 of height. A 20 high child has 35 above it there, plus 5 of
    // padding, which makes 40.
    EXPECT_FLOAT_EQ(r[0].y, 40.f);
    EXPECT_FLOAT_EQ(r[0].w, 40.f);
}

TEST_F(Layout, ControlledChildrenExpandByFlexibleWeight) {
    auto& g = Group<engine::VerticalLayoutGroup>(100, 300, 2);
    // With control on, the group sets the child sizes, so the 40x20 given at creation no longer
    // counts.
    g.childControlWidth = g.childControlHeight = true;
    g.childForceExpandWidth = true;
    auto& e0 = children[0]->AddComponent<engine::LayoutElement>();
    e0.preferredSize = {-1, 50};
    e0.flexibleSize = {-1, 1};
    auto& e1 = children[1]->AddComponent<engine::LayoutElement>();
    e1.preferredSize = {-1, 50};
    e1.flexibleSize = {-1, 3};
    const auto r = Rects();
    // 200 left over, shared 1:3.
    EXPECT_FLOAT_EQ(r[0].h, 100.f);
    // The children get 50 + 50 = 100 and 50 + 150 = 200, so the second starts at 100.
    EXPECT_FLOAT_EQ(r[1].h, 200.f);
    EXPECT_FLOAT_EQ(r[1].y, 100.f);
    EXPECT_FLOAT_EQ(r[0].w, 100.f);
}

TEST_F(Layout, IgnoredAndInactiveChildrenAreLeftOut) {
    auto& g = Group<engine::HorizontalLayoutGroup>(300, 100, 3);
    g.spacing = 10;
    children[0]->SetActive(false);
    children[1]->AddComponent<engine::LayoutElement>().ignoreLayout = true;
    // Set by hand and expected to survive the layout pass, since the group leaves this child
    // alone.
    children[1]->GetComponent<RectTransform>()->anchoredPosition = {200, 50};
    const auto r = Rects();
    // Neither left-out child may use up a slot or a gap; one that did would push this child to 50.
    EXPECT_FLOAT_EQ(r[2].x, 0.f);
    EXPECT_FLOAT_EQ(r[1].x, 200.f);
}

TEST_F(Layout, GridFillsRowsAndFitterSizesTheContent) {
    // The height starts at 0, so the 85 checked below can only come from the fitter.
    auto& g = Group<engine::GridLayoutGroup>(230, 0, 5);
    g.cellSize = {50, 40};
    g.spacing = {10, 5};
    auto& fitter = group->AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    g.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The width of 230 has room for four columns, so a fourth child at the start of a new row
    // shows that the fixed count is obeyed.
    g.constraintCount = 3;
    const auto r = Rects();
    EXPECT_FLOAT_EQ(r[1].x, 60.f);
    EXPECT_FLOAT_EQ(r[3].x, 0.f);
    // The second row begins after one cell and one gap, 40 + 5 = 45. Two rows with one gap between
    // them make 85.
    EXPECT_FLOAT_EQ(r[3].y, 45.f);
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->sizeDelta.y, 85.f);  // two rows
    // Flexible: as many columns as fit the width.
    g.constraint = engine::GridLayoutGroup::Constraint::Flexible;
    EXPECT_EQ(g.Columns(5, 230.f), 4);  // 4 * 50 + 3 * 10 fits exactly
    // One unit short of the exact fit drops a whole column.
    EXPECT_EQ(g.Columns(5, 229.f), 3);
    // The count stays at one or more, both for a width smaller than a cell and for no children.
    EXPECT_EQ(g.Columns(5, 10.f), 1);
    EXPECT_EQ(g.Columns(0, 230.f), 1);
}

}  // namespace
