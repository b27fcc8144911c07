/*
 * Checks that an image can be resized to the whole texture behind its sprite, in canvas units, and
 * that a failed lookup leaves the size alone. The fixture loads a one-sprite library, hands it to
 * the UI screen and builds a canvas with one image; the tests then set only the sprite name and
 * call the helper.
 */
#include "base/meshes/ImageUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/LogCapture.h"

namespace campfire {
namespace {

// An image under a canvas whose sprites are painted at twice the canvas size (scale 2).
struct SizeFromSprite : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // The screen gets a pointer to this library, so it has to live as long as the fixture uses
    // that screen.
    engine::SpriteLibrary sprites;
    testsupport::LogCapture log;
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;

    void SetUp() override {
        ASSERT_TRUE(sprites.LoadDocument(R"({ "scale": 2, "sprites": [
            { "name": "Badge", "size": [40, 20], "shapes": [ { "shape": "roundRect", "rect": [0, 0, 40, 20], "radius": 4 } ] } ] })",
                                         "test"));
        rt.UiEvents().SetScreen(engine::UiScreen{.sprites = &sprites});
        auto& canvas = rt.Scenes().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& o = rt.Scenes().CreateObject("Image", &canvas);
        rect = &o.AddComponent<engine::RectTransform>();
        // A starting size that the sprite wouldn't give, so the failure test can tell an untouched
        // rectangle from a resized one.
        rect->sizeDelta = {10.f, 10.f};
        image = &o.AddComponent<engine::Image>();
    }
};

TEST_F(SizeFromSprite, TheImageTakesItsSpritesWholeTextureAtTheSpritesDensity) {
    image->sprite = "Badge";
    ImageUtils::SetSizeFromSprite(image);
    const engine::render::Sprite* badge = sprites.Find("Badge");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->atlas, nullptr);
    // The 2 is the scale from the library document: texture pixels divided by it give canvas
    // units.
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, static_cast<float>(badge->atlas->Width()) / 2.f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, static_cast<float>(badge->atlas->Height()) / 2.f);
    EXPECT_GT(rect->sizeDelta.x, 40.f) << "the whole texture, not the sprite's own rectangle";
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);
}

TEST_F(SizeFromSprite, AMissingImageOrSpriteIsLoggedAndChangesNothing) {
    testsupport::ExpectLog(R"(SPRITES :: no sprite "NoSuchSprite")");
    ImageUtils::SetSizeFromSprite(nullptr);
    image->sprite = "NoSuchSprite";
    ImageUtils::SetSizeFromSprite(image);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(10.f, 10.f));
    // One error comes from the null image and one from the unknown sprite name. Filtering by text
    // keeps the library's own message about the missing name out of the count.
    EXPECT_EQ(log.Count(engine::log::Level::Error, "Error setting size from sprite: Image or Sprite is null."), 2);
}

}  // namespace
}  // namespace campfire
