#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/components/GlowImage.h"
#include "ui/components/ImageAnimatorComponent.h"

namespace {

using campfire::GlowImage;

struct GlowFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& object = rt.Scenes().CreateObject("button");
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 100.f + 0.5f);
        for (int i = 0; i < frames; ++i) rt.Tick(10000);
    }
};

TEST_F(GlowFixture, DefaultsWaitThreeSecondsThenSweepFromOneToZeroAndRepeat) {
    auto& target = rt.Scenes().CreateObject("icon").AddComponent<engine::Image>();
    target.sprite = "icon_coin";
    target.type = engine::Image::Type::Filled;
    object.SetActive(false);
    auto& glow = object.AddComponent<GlowImage>();
    glow._target = &target;
    object.SetActive(true);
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
    EXPECT_EQ(a.Target, &image);
    Run(0.25f);
    EXPECT_EQ(image.sprite, "spark_2");
}

}  // namespace
