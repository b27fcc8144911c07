/*
 * Checks the progress bar in two steps. The static mesh builders are called directly with a bar, a
 * sprite frame and a progress value, and their vertices are compared column by column with a table
 * of expected positions and texture coordinates. The component is then put on a real object to
 * test how it clamps progress, takes its native size and draws the sprite assigned to it.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIProgressBar.h"

namespace {

using campfire::UIProgressBar;
using engine::render::Rect;

// Sprite coordinates a0..a3 = 0, 0.1, 0.9, 1; borders of 10 units, s = 1; a bar 100 wide.
UIProgressBar::SpriteFrame Frame(float border = 10.f) {
    // The a stops run left to right as u. The b stops fall from 1 to 0 because a column is built
    // from the bottom up. A border of 0 leaves the stops as they are, yet is enough to select the
    // plain quad.
    UIProgressBar::SpriteFrame f;
    const float a[4] = {0.f, 0.1f, 0.9f, 1.f}, b[4] = {1.f, 0.8f, 0.2f, 0.f};
    for (int i = 0; i < 4; ++i) {
        f.a[i] = a[i];
        f.b[i] = b[i];
    }
    f.left = f.right = f.top = f.bottom = border;
    return f;
}

const Rect kBar{0.f, 0.f, 100.f, 30.f};

std::vector<float> ColumnX(const UIProgressBar::Mesh& m) {
    std::vector<float> xs;
    // A column is four consecutive vertices, so a step of four visits the bottom vertex of each.
    for (std::size_t i = 0; i < m.vertices.size(); i += 4) xs.push_back(m.vertices[i].x);
    return xs;
}
std::vector<float> ColumnU(const UIProgressBar::Mesh& m) {
    std::vector<float> us;
    for (std::size_t i = 0; i < m.vertices.size(); i += 4) us.push_back(m.vertices[i].u);
    return us;
}

TEST(UIProgressBarTest, MeshesForEveryModeAndProgress) {
    enum Mode { Plain, Clipping, Caps };
    struct Case {
        Mode mode;
        float p;
        // Between n columns lie (n - 1) * 3 quads: 16 vertices are 4 columns, 9 quads and 18
        // triangles.
        std::size_t vertices, triangles;
        std::vector<float> x, u;  // per column (plain: per vertex pair, see below)
    };
    // With caps at 0.15 the fill is 15 units: 10 of left cap and 5 of right cap. Two columns share
    // x = 10 because u jumps there from 0.1 to 0.9, and the end is 0.9 + 0.1 * 5 / 10 = 0.95.
    // Clipping at 0.5 cuts the middle slice instead: 40 of its 80 units give u = 0.1 + 0.8 * 40 /
    // 80 = 0.5, and no right cap is drawn.
    const std::vector<Case> cases = {
        // Caps kept whole: half the left cap; the whole left cap and half the right one joined
        // to it; both caps and a middle of 40.
        {Caps, 0.05f, 8, 6, {0, 5}, {0, 0.05f}},
        {Caps, 0.15f, 16, 18, {0, 10, 10, 15}, {0, 0.1f, 0.9f, 0.95f}},
        {Caps, 0.6f, 16, 18, {0, 10, 50, 60}, {0, 0.1f, 0.9f, 1.f}},
        {Caps, 1.f, 16, 18, {0, 10, 90, 100}, {0, 0.1f, 0.9f, 1.f}},
        {Caps, 0.f, 8, 6, {0, 0}, {0, 0}},
        // The fill clips through the slices.
        {Clipping, 0.5f, 12, 12, {0, 10, 50}, {0, 0.1f, 0.5f}},
        {Clipping, 1.f, 16, 18, {0, 10, 90, 100}, {0, 0.1f, 0.9f, 1.f}},
        {Clipping, 0.95f, 16, 18, {0, 10, 90, 95}, {0, 0.1f, 0.9f, 0.95f}},
        {Clipping, 0.f, 8, 6, {0, 0}, {0, 0}},
        {Plain, 0.3f, 4, 2, {0, 30}, {0, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " p " << c.p);
        const auto m = c.mode == Plain      ? UIProgressBar::GenerateMesh(kBar, Frame(), c.p, 0xFFFFFFFFu)
                       : c.mode == Clipping ? UIProgressBar::GenerateMeshSliced(kBar, Frame(), c.p, 1.f, 0xFFFFFFFFu)
                                            : UIProgressBar::GenerateMeshSlicedWithEdges(kBar, Frame(), c.p, 1.f, 0xFFFFFFFFu);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.indices.size(), c.triangles * 3);
        for (std::uint32_t i : m.indices) EXPECT_LT(i, m.vertices.size());
        std::vector<float> x, u;
        if (c.mode == Plain) {
            // Vertices 0 and 2 are opposite corners of the quad, so they give its left and right
            // edges.
            x = {m.vertices[0].x, m.vertices[2].x};
            u = {m.vertices[0].u, m.vertices[2].u};
        } else {
            x = ColumnX(m);
            u = ColumnU(m);
            // Each column runs bottom to top: the bar's bottom edge, the two borders, its top.
            EXPECT_FLOAT_EQ(m.vertices[0].y, 30.f);
            EXPECT_FLOAT_EQ(m.vertices[1].y, 20.f);
            EXPECT_FLOAT_EQ(m.vertices[2].y, 10.f);
            EXPECT_FLOAT_EQ(m.vertices[3].y, 0.f);
            EXPECT_FLOAT_EQ(m.vertices[1].v, 0.8f);
        }
        // Fatal on a mismatch, because the loop below indexes both vectors by the same count.
        ASSERT_EQ(x.size(), c.x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], c.x[i], 1e-4f) << "column " << i;
            EXPECT_NEAR(u[i], c.u[i], 1e-5f) << "column " << i;
        }
    }
}

TEST(UIProgressBarTest, BorderlessSpritesAndDegenerateBarsDrawThePlainQuadSafely) {
    for (float p : {0.f, 0.4f, 1.f}) {
        EXPECT_EQ(UIProgressBar::GenerateMeshSliced(kBar, Frame(0.f), p, 1.f, 0u).vertices.size(), 4u);
        EXPECT_EQ(UIProgressBar::GenerateMeshSlicedWithEdges(kBar, Frame(0.f), p, 1.f, 0u).vertices.size(), 4u);
    }
    // A zero-width bar, borders wider than the bar, one border of zero, NaN progress: finite
    // positions, never a division by zero.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto oneSided = Frame();
    oneSided.right = 0.f;
    const std::vector<UIProgressBar::Mesh> meshes = {
        UIProgressBar::GenerateMeshSlicedWithEdges({0, 0, 0, 30}, Frame(), 0.5f, 1.f, 0u),
        UIProgressBar::GenerateMeshSlicedWithEdges({0, 0, 15, 30}, Frame(), 0.7f, 1.f, 0u),
        UIProgressBar::GenerateMeshSliced({0, 0, 15, 30}, Frame(), 0.7f, 1.f, 0u),
        UIProgressBar::GenerateMeshSlicedWithEdges(kBar, oneSided, 0.95f, 1.f, 0u),
        UIProgressBar::GenerateMeshSliced(kBar, oneSided, 0.95f, 1.f, 0u),
        UIProgressBar::GenerateMesh(kBar, Frame(), nan, 0u),
    };
    for (const auto& m : meshes)
        for (const auto& v : m.vertices) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.u));
        }
}

TEST(UIProgressBarTest, ProgressIsClampedAndNativeSizeNeedsASprite) {
    // The objects are made in code, so the content folder need not exist.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    auto& o = rt.Scenes().CreateObject("Bar");
    auto& t = o.AddComponent<engine::RectTransform>();
    t.sizeDelta = {300.f, 20.f};
    auto& bar = o.AddComponent<UIProgressBar>();
    bar.SetProgress(1.7f);
    EXPECT_EQ(bar.Progress(), 1.f);
    bar.SetProgress(-0.2f);
    EXPECT_EQ(bar.Progress(), 0.f);
    // NaN fails every ordered comparison, so an ordinary clamp could let it through; it has to end
    // up as 0.
    bar.SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.Progress(), 0.f);

    bar.SetNativeSize(nullptr);
    EXPECT_EQ(t.sizeDelta, glm::vec2(300.f, 20.f));
    engine::render::Sprite sprite;
    sprite.size = {64.f, 32.f};
    sprite.pixelsPerUnit = 200.f;
    bar.imageSprite = &sprite;
    EXPECT_FALSE(bar.HasBorder(nullptr));
    // 64 by 32 pixels at 200 pixels per unit, against a reference of 100, halve to 32 by 16.
    bar.SetNativeSize(nullptr);
    EXPECT_EQ(t.sizeDelta, glm::vec2(32.f, 16.f));
    EXPECT_EQ(t.anchorMin, glm::vec2(0.5f, 0.5f));

    // Drawn through the graphic: the default (caps kept) mesh, from the sprite's texture.
    sprite.border = {16.f, 16.f, 16.f, 16.f};
    // Progress is still 0 from the NaN check, and an empty bar would give 8 vertices. A full one
    // with borders gives 4 columns of 4, the 16 expected below.
    bar.SetProgress(1.f);
    engine::render::DrawList list;
    engine::UiDrawContext context{list};
    bar.Draw(context, {0, 0, 200, 20}, 1.f);
    EXPECT_EQ(list.Vertices().size(), 16u);
    bar.imageSprite = nullptr;
    list.Clear();
    bar.Draw(context, {0, 0, 200, 20}, 1.f);
    EXPECT_TRUE(list.Empty());  // no sprite, nothing drawn
}

}  // namespace
