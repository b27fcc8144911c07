/*
 * Steps a headless runtime through simulated time and reads back what the image effects produced.
 * The first two tests advance the clock in 10 ms ticks and look at the glow's progress and the
 * animated sprite name; the last one draws into a DrawList and inspects the vertices. Components
 * are configured on an inactive object and then activated, so that enabling sees the finished
 * settings.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "ui/components/GlowImage.h"
#include "ui/components/ImageAnimatorComponent.h"

namespace {

using campfire::GlowImage;

struct GlowFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& object = rt.Scenes().CreateObject("button");
    void Run(float seconds) {
        // Adding half before the cast rounds to the nearest tick, so a product such as 2.9 * 100
        // that lands just below 290 is not cut to 289.
        const int frames = static_cast<int>(seconds * 100.f + 0.5f);
        for (int i = 0; i < frames; ++i) rt.Tick(10000);
    }
};

// One cycle is a 3 s pause at zero followed by a 0.4 s sweep. The checks fall at 2.9 s (pause),
// 3.2 s (halfway, 0.5), 3.45 s (just past the sweep), 6.35 s (second pause) and 6.55 s (0.15 s
// into the second sweep, about 0.63).
TEST_F(GlowFixture, DefaultsWaitThreeSecondsThenSweepFromOneToZeroAndRepeat) {
    auto& target = rt.Scenes().CreateObject("icon").AddComponent<engine::Image>();
    target.sprite = "icon_coin";
    target.type = engine::Image::Type::Filled;
    object.SetActive(false);
    auto& glow = object.AddComponent<GlowImage>();
    glow._target = &target;
    object.SetActive(true);
    // Sprite and fill type were never set on the glow; they come from the target once the object
    // is active.
    EXPECT_EQ(glow.sprite, "icon_coin");
    EXPECT_EQ(glow.type, engine::Image::Type::Filled);
    EXPECT_FALSE(glow.raycastTarget);

    Run(2.9f);
    EXPECT_EQ(glow.AnimationProgress(), 0.f);
    Run(0.3f);  // 0.2 s into the sweep
    EXPECT_NEAR(glow.AnimationProgress(), 0.5f, 0.06f);
    Run(0.25f);
    EXPECT_EQ(glow.AnimationProgress(), 0.f);
    Run(2.9f);
    EXPECT_EQ(glow.AnimationProgress(), 0.f);  // pausing again
    Run(0.2f);
    EXPECT_GT(glow.AnimationProgress(), 0.5f);  // the next sweep has begun

    glow.StopAnimation();
    Run(5.f);
    EXPECT_EQ(glow.AnimationProgress(), 0.f);
    // Manual mode works even after StopAnimation: one tick is enough for the given progress to
    // come through unchanged.
    glow._manualAnimation = true;
    glow._manualAnimProgress = 0.3f;
    Run(0.01f);
    EXPECT_EQ(glow.AnimationProgress(), 0.3f);
}

TEST_F(GlowFixture, ImageAnimatorDrivesTheImageOnItsObject) {
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "spark_0";
    auto& a = object.AddComponent<campfire::ImageAnimatorComponent>();
    a.List = {"spark_0", "spark_1", "spark_2"};
    a.Fps = 10;
    object.SetActive(true);
    // The test never sets Target; the animator finds the image on its own object.
    EXPECT_EQ(a.Target, &image);
    Run(0.25f);
    EXPECT_EQ(image.sprite, "spark_2");
}

}  // namespace

namespace {

// The glow reaches the renderer in the vertices: each textured vertex of the image's ordinary
// mesh (simple and sliced alike) carries its place in the image from the bottom-left corner and
// the progress, and the glowing image batches with plain ones of its atlas.
TEST_F(GlowFixture, ItsMeshCarriesEachVertexsPlaceAndTheProgressAndBatchesWithPlainImages) {
    engine::SpriteLibrary sprites;
    ASSERT_TRUE(sprites.LoadDocument(R"({ "scale": 1, "sprites": [
        { "name": "Button", "size": [40, 40], "border": [10, 10, 10, 10],
          "shapes": [ { "shape": "roundRect", "rect": [0, 0, 40, 40], "radius": 8 } ] } ] })",
                                     "test"));
    engine::render::NullRenderer renderer;
    sprites.Upload(renderer);
    object.SetActive(false);
    auto& glow = object.AddComponent<GlowImage>();
    glow.sprite = "Button";
    glow._manualAnimation = true;
    glow._manualAnimProgress = 0.25f;
    object.SetActive(true);
    Run(0.01f);
    auto& plain = rt.Scenes().CreateObject("plain").AddComponent<engine::Image>();
    plain.sprite = "Button";

    struct Case {
        engine::Image::Type type;
        std::size_t vertices;
    };
    // A simple image is one quad of 4 vertices. A sliced one is cut by its borders into nine
    // patches, so 9 * 4 = 36.
    for (const Case c : {Case{engine::Image::Type::Simple, 4}, Case{engine::Image::Type::Sliced, 36}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        glow.type = c.type;
        engine::render::DrawList list;
        engine::UiDrawContext context{list, nullptr, &sprites};
        // The plain image goes first and takes vertices 0 to 3, which is why the loop below starts
        // at 4. A single command for both shows that they batch.
        plain.Draw(context, {0, 0, 40, 40}, 1.f);
        const engine::render::Rect rect{100, 50, 200, 80};
        glow.Draw(context, rect, 1.f);
        ASSERT_EQ(list.Vertices().size(), 4 + c.vertices);
        EXPECT_EQ(list.Commands().size(), 1u);
        EXPECT_EQ(list.Vertices()[0].kind, engine::render::VertexKind::Textured);
        bool sawTopRight = false;
        for (std::size_t i = 4; i < list.Vertices().size(); ++i) {
            const auto& v = list.Vertices()[i];
            EXPECT_EQ(v.kind, engine::render::VertexKind::Glow);
            // The rect spans x 100 to 300 and y 50 to 130 with y growing downwards, so the bottom
            // edge is 130. A vertex at (300, 50) gives (1, 1), the top-right corner.
            EXPECT_FLOAT_EQ(v.extra[0], (v.x - 100.f) / 200.f);
            EXPECT_FLOAT_EQ(v.extra[1], (130.f - v.y) / 80.f);
            EXPECT_FLOAT_EQ(v.extra[2], 0.25f);
            sawTopRight = sawTopRight || (v.extra[0] == 1.f && v.extra[1] == 1.f);
        }
        EXPECT_TRUE(sawTopRight);
    }
    // Under a scaled parent the positions are scaled, the place in the image is not.
    engine::render::DrawList list;
    list.SetTransform(engine::render::Affine2D::Linear(0.5f, 0.f, 0.f, 0.5f, {0.f, 0.f}));
    engine::UiDrawContext context{list, nullptr, &sprites};
    glow.type = engine::Image::Type::Simple;
    glow.Draw(context, {100, 50, 200, 80}, 1.f);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Vertex 2 is the bottom-right corner: its x of 300 is halved to 150, while its place stays
    // (1, 0).
    EXPECT_FLOAT_EQ(list.Vertices()[2].x, 150.f);
    EXPECT_FLOAT_EQ(list.Vertices()[2].extra[0], 1.f);
    EXPECT_FLOAT_EQ(list.Vertices()[2].extra[1], 0.f);
}

}  // namespace
