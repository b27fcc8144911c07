/*
 * Checks the triangles an image emits in its sliced, filled and simple modes by drawing into a
 * draw list and measuring what lands there. The fixture owns one image with a fixed sprite; a test
 * sets fields on the image, calls Draw to replace the list's contents, then reads vertex counts,
 * positions, uvs or the summed triangle area. Comparing areas lets a fill be checked without
 * fixing how its triangles are cut.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Image;
using engine::render::DrawList;
using engine::render::Rect;

// A 40x40 sprite painted at double density (borders 10 sprite px = 5 canvas px).
engine::render::Sprite TestSprite() {
    engine::render::Sprite s;
    s.name = "Test";
    // The u range starts at 0.5 and is 0.25 wide; the uv checks below repeat these two numbers, so
    // change them together.
    s.uv = {0.5f, 0.25f, 0.25f, 0.5f};
    s.size = {40.f, 40.f};
    s.border = {10.f, 10.f, 10.f, 10.f};
    s.pixelsPerUnit = 200.f;
    return s;
}

struct ImageMesh : ::testing::Test {
    uitest::UiScene s;
    // The image is given only a pointer to this sprite, so it has to stay alive for as long as
    // Draw is called.
    engine::render::Sprite sprite = TestSprite();
    Image* image = nullptr;
    DrawList list;

    void SetUp() override {
        auto& canvas = s.Canvas("C");
        // The 10x10 box size does not show up in the results, because Draw hands the image a rect
        // of its own.
        image = s.Box("I", canvas, 0, 0, 10, 10).GetComponent<Image>();
        image->overrideSprite = &sprite;
    }
    void Draw(const Rect& r) {
        // Without clearing, vertices of an earlier Draw in the same test would be added to the
        // counts and the area.
        list.Clear();
        engine::UiDrawContext context{list};
        image->Draw(context, r, 1.f);
    }
    // Sums half the absolute cross product of each triangle's edges, so winding does not matter.
    // Overlapping triangles would be counted twice and push the sum over the expected area. An
    // empty list gives 0, which the zero fills rely on.
    double Area() const {
        double area = 0;
        const auto& v = list.Vertices();
        const auto& i = list.Indices();
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const auto &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        }
        return area;
    }
};

TEST_F(ImageMesh, SlicedKeepsBordersAndSqueezesThemInSmallRects) {
    image->type = Image::Type::Sliced;
    Draw({0, 0, 100, 60});
    ASSERT_EQ(list.Vertices().size(), 36u);  // nine quads
    std::vector<float> xs, us;
    // Four vertices make a quad, so q * 4 is the first corner of quad q. The first three quads
    // form one row: left border, middle, right border.
    for (int q = 0; q < 3; ++q) {
        xs.push_back(list.Vertices()[q * 4].x);
        us.push_back(list.Vertices()[q * 4].u);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.f, 5.f, 95.f}));
    EXPECT_FLOAT_EQ(us[1], 0.5f + 0.25f * 0.25f);  // inner left edge: 10 of 40 sprite px
    EXPECT_FLOAT_EQ(list.Vertices()[4 * 2 + 1].x, 100.f);
    EXPECT_NEAR(Area(), 6000.0, 1e-3);

    // Eight of the nine quads remain, 8 * 4 = 32 vertices.
    image->fillCenter = false;
    Draw({0, 0, 100, 60});
    EXPECT_EQ(list.Vertices().size(), 32u);

    image->fillCenter = true;
    Draw({0, 0, 6, 60});  // narrower than both borders: they share the width, the middle vanishes
    // Two 5 wide borders want 10 but have 6, so each gets 3. Three rows of two quads give 24
    // vertices, and 6 * 60 = 360.
    EXPECT_FLOAT_EQ(list.Vertices()[4].x, 3.f);
    EXPECT_EQ(list.Vertices().size(), 24u);
    EXPECT_NEAR(Area(), 360.0, 1e-3);
}

TEST_F(ImageMesh, FilledCoversItsShareForEveryMethodAndOrigin) {
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        double share;  // of the square's area
    };
    using M = Image::FillMethod;
    // Amounts outside 0 to 1 are clamped: 1.5 covers the whole square and -1 nothing.
    const std::vector<Case> cases = {
        {M::Horizontal, 0, true, 0.3f, 0.3},  {M::Horizontal, 1, true, 0.3f, 0.3}, {M::Vertical, 0, true, 0.6f, 0.6},
        {M::Vertical, 1, true, 0.6f, 0.6},    {M::Radial360, 0, true, 0.25f, 0.25}, {M::Radial360, 1, false, 0.5f, 0.5},
        {M::Radial360, 2, true, 0.75f, 0.75}, {M::Radial360, 3, true, 1.f, 1.0},    {M::Radial180, 0, true, 0.5f, 0.5},
        {M::Radial180, 3, false, 1.f, 1.0},   {M::Radial90, 0, true, 0.5f, 0.5},    {M::Radial90, 2, false, 1.f, 1.0},
        {M::Radial90, 1, true, 0.f, 0.0},     {M::Radial360, 0, true, 1.5f, 1.0},   {M::Radial360, 0, true, -1.f, 0.0},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        Draw({10, 20, 80, 80});
        // The square's area is 80 * 80 = 6400, so a share of 0.3 must measure 1920.
        EXPECT_NEAR(Area(), c.share * 6400.0, 0.5) << static_cast<int>(c.method) << "/" << c.origin << " " << c.amount;
        for (const auto& v : list.Vertices()) {
            EXPECT_TRUE(v.x >= 10.f - 1e-3f && v.x <= 90.f + 1e-3f && v.y >= 20.f - 1e-3f && v.y <= 100.f + 1e-3f);
            // uv follows position over the sprite's rectangle
            EXPECT_NEAR(v.u, 0.5f + 0.25f * (v.x - 10.f) / 80.f, 1e-5f);
        }
    }
    // The origin decides where the share is: a horizontal fill from the right starts at the right edge.
    image->fillMethod = M::Horizontal;
    image->fillOrigin = 1;
    image->fillAmount = 0.25f;
    Draw({0, 0, 100, 10});
    float minX = 1e9f;
    for (const auto& v : list.Vertices()) minX = std::min(minX, v.x);
    // A quarter of 100 is 25, so the filled part runs from 75 to 100.
    EXPECT_FLOAT_EQ(minX, 75.f);
    image->fillMethod = M::Vertical;
    // y grows downward, so a fill from the bottom covers 75 to 100 and its smallest y is 75. The
    // amount is still 0.25.
    image->fillOrigin = 0;  // from the bottom
    Draw({0, 0, 10, 100});
    float minY = 1e9f;
    for (const auto& v : list.Vertices()) minY = std::min(minY, v.y);
    EXPECT_FLOAT_EQ(minY, 75.f);
}

TEST_F(ImageMesh, SimpleKeepsAspectWhenAskedAndMissingSpritesDrawFlat) {
    image->preserveAspect = true;
    // The 50 spare units are split evenly, which puts the quad between 25 and 75.
    Draw({0, 0, 100, 50});  // a square sprite in a wide rect: centred, 50 wide
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].x, 25.f);
    EXPECT_FLOAT_EQ(list.Vertices()[1].x, 75.f);

    // With the override gone the name is looked up. An unknown name must still yield one quad,
    // marked flat, and not an empty list.
    image->overrideSprite = nullptr;
    image->sprite = "NoSuchSprite";
    Draw({0, 0, 100, 50});
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].kind, engine::render::VertexKind::Flat);
}

}  // namespace
