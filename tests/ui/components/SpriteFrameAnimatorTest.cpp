/*
 * Checks the timing of frame animation by subclassing the animator and recording what it asks to
 * show. Frames are ticked by hand with a chosen length, so each step can be predicted from the
 * tick length and Fps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "ui/components/SpriteFrameAnimator.h"
#include "tests/support/LogWatch.h"

namespace {

struct Recording : campfire::SpriteFrameAnimator {
    std::vector<std::string> shown;
    void ShowFrame(const std::string& sprite) override {
        // Repeats in a row are dropped, so the list holds changes of sprite rather than calls.
        if (shown.empty() || shown.back() != sprite) shown.push_back(sprite);
    }
};

struct AnimatorFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& object = rt.Scenes().CreateObject("fx");
    void Frames(int n, std::int64_t micros) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
    Recording& Make(std::vector<std::string> frames, int fps, bool loop) {
        // Activation starts the animation, so the list, speed and looping must be set while the
        // object is inactive.
        object.SetActive(false);
        auto& a = object.AddComponent<Recording>();
        a.List = std::move(frames);
        a.Fps = fps;
        a.LoopAnimation = loop;
        object.SetActive(true);
        return a;
    }
};

TEST_F(AnimatorFixture, WithoutLoopingItShowsEachLaterFrameAndStopsOnTheLast) {
    auto& a = Make({"f0", "f1", "f2", "f3"}, 30, false);
    // 0.8 s in all. At 30 frames a second a step needs more than 33 ms, so two ticks of 20 ms, and
    // three steps finish early.
    Frames(40, 20000);
    EXPECT_EQ(a.shown, (std::vector<std::string>{"f1", "f2", "f3"}));  // the first frame is left as it was
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(a.CurrentIndex(), 3);
}

TEST_F(AnimatorFixture, AFrameAdvancesOnlyWhenMoreThanItsTimeHasGathered) {
    auto& a = Make({"a", "b", "c"}, 10, true);
    rt.Tick(100000);  // the routine's first wait
    std::vector<int> indices;
    for (int i = 0; i < 6; ++i) {
        rt.Tick(100000);  // exactly 1/Fps is not more than 1/Fps: every second frame advances
        indices.push_back(a.CurrentIndex());
    }
    // Time left over after a step is dropped. If the spare 0.1 s were carried on, the next tick
    // would make 0.2 s and every tick would advance.
    EXPECT_EQ(indices, (std::vector<int>{1, 1, 2, 2, 0, 0}));
    EXPECT_TRUE(a.IsPlaying());
}

TEST_F(AnimatorFixture, NoFramesOrNoSpeedPlayNothingAndNeverCrash) {
    testsupport::ExpectLog(R"(UI :: Sprite animation on 'fx' has no frames)");
    auto& empty = Make({}, 30, true);
    Frames(5, 20000);
    EXPECT_TRUE(empty.shown.empty());
    EXPECT_FALSE(empty.IsPlaying());

    // A second object is needed because the fixture's own already carries the empty animator.
    auto& other = rt.Scenes().CreateObject("slow");
    other.SetActive(false);
    auto& slow = other.AddComponent<Recording>();
    slow.List = {"x", "y"};
    slow.Fps = 0;  // counts as 1
    other.SetActive(true);
    Frames(130, 20000);  // 2.6 s: one frame a second
    EXPECT_EQ(slow.shown, (std::vector<std::string>{"y", "x"}));
}

}  // namespace
