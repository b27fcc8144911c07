/*
 * Runs the tween helpers on a scene object frame by frame and samples scale, position, alpha and
 * callbacks at the times where the steps of each animation meet. The show and hide helpers are
 * also started on top of each other, where the earlier one must finish, callback included, before
 * the new one sets its start state. Further tests cover single-property tweens, material values,
 * curved and anchored moves, and a reusable wait for routines. Time moves only through Run, so
 * sample times add up across its calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/CustomWait.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/UIProgressBar.h"

namespace {

using campfire::TweenExtensions;
using engine::anim::EaseCurve;

struct FancyFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& object = rt.Scenes().CreateObject("thing");
    engine::Transform& tr = object.GetTransform();
    std::vector<std::string> log;

    // Frames of 10 ms, so step boundaries land on frames.
    void Run(float seconds) {
        // The added half rounds to the nearest frame, so a product just below a whole number does
        // not lose one: 0.33 s gives 33 frames.
        const int frames = static_cast<int>(seconds * 100.f + 0.5f);
        for (int i = 0; i < frames; ++i) rt.Tick(10000);
    }
    static void ExpectScale(const glm::vec3& actual, const glm::vec3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

TEST_F(FancyFixture, ShowFancyActivatesFromZeroThenPunchesAfterTheCallback) {
    object.SetActive(false);
    TweenExtensions::DoShowFancy(object, 1.f, [&] { log.push_back("shown"); });
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(tr.LocalScale(), glm::vec3(0.f));
    Run(0.5f);
    // A sine-in is 1 - cos(p * pi / 2), so p = 0.5 gives about 0.293.
    EXPECT_NEAR(tr.LocalScale().x, 1.f - std::cos(0.25f * 3.14159265f), 1e-3f);  // sine-in at half
    Run(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"shown"});
    // Exactly 1 at the moment of the callback, since the punch starts from there and has not moved
    // the scale yet.
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));
    EXPECT_TRUE(rt.Tweens().IsTweening(&tr));  // the punch runs on after the callback
    Run(0.1f);
    EXPECT_NE(tr.LocalScale(), glm::vec3(1.f));
    Run(0.5f);
    EXPECT_FALSE(rt.Tweens().IsTweening(&tr));
    ExpectScale(tr.LocalScale(), glm::vec3(1.f));
}

TEST_F(FancyFixture, HideFancyLeavesTheObjectInactiveAtScaleOneAndCompletesAnEarlierShow) {
    TweenExtensions::DoShowFancy(object, 1.f, [&] { log.push_back("shown"); });
    Run(0.3f);
    TweenExtensions::DoHideFancy(tr, 0.4f, [&] { log.push_back("hidden"); });
    // The callback has run inside the DoHideFancy call, before any further frame.
    EXPECT_EQ(log, std::vector<std::string>{"shown"});  // the show was completed, not dropped
    Run(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(object.ActiveSelf());
    // The scale is put back to 1 once the object is inactive, so activating it later shows it at
    // full size.
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));
    TweenExtensions::DoHideFancy(object, 0.1f, nullptr);  // a null callback is fine
    Run(0.2f);

    // A show asked for while a hide runs completes the hide and still ends shown.
    object.SetActive(true);
    TweenExtensions::DoHideFancy(object, 1.f, [&] { log.push_back("hidden again"); });
    Run(0.5f);
    // Finishing the hide deactivates the object, so the show has to activate it and set the zero
    // scale after that; the other way round it would run on an inactive object.
    TweenExtensions::DoShowFancy(object, 0.5f, [&] { log.push_back("shown again"); });
    EXPECT_EQ(log.back(), "hidden again");
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(tr.LocalScale(), glm::vec3(0.f));
    Run(0.5f);
    EXPECT_EQ(log.back(), "shown again");
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));
}

TEST_F(FancyFixture, ShowFancyUISquashesThroughItsStepsOnScaledTime) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    rt.Time().SetTimeScale(0.f);  // a paused game holds the pop where it starts
    TweenExtensions::DoShowFancyUI(group, 1.f, [&] { log.push_back("ui shown"); });
    Run(0.5f);
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(tr.LocalScale(), glm::vec3(0.f));
    // The half second spent paused does not count; the steps below fall at 0.2, 0.45, 0.7 and 1.0
    // s from here.
    rt.Time().SetTimeScale(1.f);
    Run(0.2f);
    ExpectScale(tr.LocalScale(), {0.4f, 1.5f, 1.f});
    Run(0.25f);
    ExpectScale(tr.LocalScale(), {1.5f, 0.7f, 1.f});
    // The fade takes half of the full duration: at 0.45 s it is 0.9 through, and a sine-in there
    // gives 1 - cos(0.45 * pi), about 0.84. By 0.7 s it has long reached 1.
    EXPECT_NEAR(group.alpha, 1.f - std::cos(0.45f * 3.14159265f), 1e-2f);
    Run(0.25f);
    ExpectScale(tr.LocalScale(), {0.75f, 1.1f, 1.f});
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_TRUE(log.empty());
    Run(0.3f);
    ExpectScale(tr.LocalScale(), {1.f, 1.f, 1.f});
    EXPECT_EQ(log, std::vector<std::string>{"ui shown"});
}

TEST_F(FancyFixture, HideFancyUIEndsInactiveAndAShowAfterItStartsClean) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    TweenExtensions::DoHideFancyUI(group, 1.f, [&] { log.push_back("ui hidden"); });
    // Set after the hide was started, so the time scale is applied as the tweens run and not fixed
    // at their creation.
    rt.Time().SetTimeScale(0.f);  // held while paused, too
    Run(0.3f);
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));
    rt.Time().SetTimeScale(1.f);
    Run(0.2f);
    ExpectScale(tr.LocalScale(), {1.15f, 0.9f, 1.f});
    // Half a second of scaled time in all, so the hide is only halfway when the show below
    // interrupts it.
    Run(0.3f);
    ExpectScale(tr.LocalScale(), {1.1f, 1.1f, 1.f});
    // Showing again mid-hide completes the hide (group tweens) first.
    TweenExtensions::DoShowFancyUI(group, 1.f, [&] { log.push_back("ui shown"); });
    EXPECT_EQ(log, std::vector<std::string>{"ui hidden"});
    // The finished hide left the object inactive and the show has turned it on again, with the
    // alpha starting over from 0.
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(group.alpha, 0.f);
    Run(1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"ui hidden", "ui shown"}));
    EXPECT_EQ(group.alpha, 1.f);
}

TEST_F(FancyFixture, UpgradeSquashesInThreeEqualStepsAndBounceJumpsInPlace) {
    TweenExtensions::DoFancyUpgrade(tr, 1.f, [&] { log.push_back("upgraded"); });
    Run(0.33f);
    ExpectScale(tr.LocalScale(), {1.2f, 0.8f, 1.2f});
    Run(0.33f);
    ExpectScale(tr.LocalScale(), {0.85f, 1.3f, 0.85f});
    Run(0.33f);
    EXPECT_EQ(log, std::vector<std::string>{"upgraded"});  // 0.99 of the time in all
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));

    // A start away from the origin shows that the bounce is relative to where the object stands
    // and returns there.
    tr.SetPosition({3.f, 0.f, 0.f});
    TweenExtensions::DoFancyBounce(tr, 1.f, 2.f, [&] { log.push_back("bounced"); });
    Run(0.15f);
    ExpectScale(tr.LocalScale(), {1.1f, 0.85f, 1.1f});
    // The samples fall at 0.15, 0.45, 0.7 and 1.0 s; the object is back on the ground by 0.7,
    // while its scale is still stretched.
    Run(0.3f);
    EXPECT_GT(tr.Position().y, 0.5f);  // in the air while stretching
    Run(0.25f);
    ExpectScale(tr.LocalScale(), {0.7f, 1.5f, 0.7f});
    EXPECT_NEAR(tr.Position().y, 0.f, 1e-4f);
    Run(0.3f);
    EXPECT_EQ(log.back(), "bounced");
    EXPECT_EQ(tr.Position(), glm::vec3(3.f, 0.f, 0.f));
}

TEST_F(FancyFixture, PropertyTweensStartWhereTheyShouldAndLeaveTheEaseToTheCaller) {
    auto& bar = object.AddComponent<campfire::UIProgressBar>();
    auto& label = rt.Scenes().CreateObject("label").AddComponent<engine::Label>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    bar.SetProgress(0.2f);
    auto progress = TweenExtensions::DoSetProgress(bar, 1.f, 1.f, EaseCurve::Unset);
    // With Unset the helper picks no curve itself, so the caller can still choose one on the
    // returned tween.
    EXPECT_EQ(progress.Ease(), EaseCurve::Unset);
    EXPECT_EQ(progress.Target(), &bar);
    EXPECT_EQ(TweenExtensions::DoSetProgress(bar, 1.f, 1.f, EaseCurve::InSine).Ease(), EaseCurve::InSine);
    // Both progress tweens have the bar as their target, so one call removes them before any frame
    // runs.
    rt.Tweens().Kill(&bar);

    auto colour = TweenExtensions::DoSetColor(label, {1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}, 1.f)
                      .SetEase(EaseCurve::Linear);
    EXPECT_EQ(label.color, (engine::Color{1.f, 0.f, 0.f, 1.f}));  // written at once
    label.color = engine::Color::White();  // the tween goes on from its own last value
    Run(0.5f);
    EXPECT_NEAR(label.color.r, 0.5f, 1e-3f);
    // Green is the telling channel: starting over from white would give 0.5 halfway, while the
    // tween's own red to blue keeps it at 0.
    EXPECT_NEAR(label.color.g, 0.f, 1e-3f);

    group.alpha = 0.5f;
    auto alpha = TweenExtensions::DoSetAlpha(group, 0.f, 0.5f).SetEase(EaseCurve::Linear);
    // Unlike the progress tween, this one reports no target, so the group cannot serve as the key
    // to find it.
    EXPECT_EQ(alpha.Target(), nullptr);
    Run(0.25f);
    EXPECT_NEAR(group.alpha, 0.25f, 1e-3f);

    auto& animator = object.AddComponent<engine::anim::Animator>();
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->layers.resize(2);
    controller->layers[1].weight = 0.2f;
    animator.SetController(controller);
    // The last argument is the layer index. Layer 1 goes from 0.2 to 1 in 0.4 s, so it stands at
    // 0.6 halfway, and layer 0 keeps its weight of 1.
    TweenExtensions::DoWeightPower(animator, 1.f, 0.4f, 1).SetEase(EaseCurve::Linear);
    Run(0.2f);
    EXPECT_NEAR(animator.GetLayerWeight(1), 0.6f, 1e-3f);
    EXPECT_EQ(animator.GetLayerWeight(0), 1.f);
}

TEST_F(FancyFixture, MaterialValuesStartAtFromAndAreKilledByTheMaterial) {
    engine::render::Material material;
    // A material belongs to no scene object, so the tween manager is passed in explicitly.
    TweenExtensions::DoSetFloat(rt.Tweens(), material, "_Glow", 0.f, 2.f, 1.f).SetEase(EaseCurve::Linear);
    EXPECT_EQ(material.properties.Find("_Glow")->x, 0.f);
    material.properties.SetFloat("_Glow", 9.f);  // the tween goes on from its own last value
    Run(0.5f);
    // Halfway from 0 to 2 is 1; the 9 written from outside has no influence.
    EXPECT_NEAR(material.properties.Find("_Glow")->x, 1.f, 1e-3f);
    TweenExtensions::DoSetColor(rt.Tweens(), material, "_Tint", engine::Color::Black(), engine::Color::White(), 1.f);
    // The material is the target of both tweens. With true they are completed instead of dropped,
    // so each property jumps to its end value, and the count of 2 covers both.
    EXPECT_EQ(rt.Tweens().Kill(&material, true), 2);
    EXPECT_EQ(material.properties.Find("_Glow")->x, 2.f);
    EXPECT_EQ(*material.properties.Find("_Tint"), glm::vec4(1.f));
}

TEST_F(FancyFixture, BezierMoveFollowsAStraightLineWhenTheMidPointIsOnItAndEndsExactly) {
    tr.SetPosition({0.f, 0.f, 0.f});
    const glm::vec3 end{0.3f, 0.7f, -1.9f};
    // With the middle point at end / 2 the quadratic curve reduces to t * end, so t = 0.25 gives x
    // = 0.075 and z = -0.475.
    TweenExtensions::DoBezierMove(tr, end * 0.5f, end, 1.f).SetEase(EaseCurve::Linear);
    Run(0.25f);
    EXPECT_NEAR(tr.Position().x, 0.075f, 1e-4f);
    EXPECT_NEAR(tr.Position().z, -0.475f, 1e-4f);
    Run(0.75f);
    // Compared exactly, so the last frame must land on the end point itself without rounding left
    // over from the curve formula.
    EXPECT_EQ(tr.Position(), end);

    TweenExtensions::DoBezierMove(tr, end + glm::vec3(0.f, 4.f, 0.f), end, 1.f).SetEase(EaseCurve::OutBack);
    Run(1.f);  // an overshooting ease is clamped: the curve ends where it began
    EXPECT_EQ(tr.Position(), end);
}

TEST_F(FancyFixture, AnchoredMoveSnapsToWholeNumbersWhenAsked) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    TweenExtensions::DoAnchoredMove(rect, {10.f, -10.f}, 1.f, true).SetEase(EaseCurve::Linear);
    Run(0.33f);
    // A third of the way is 3.3 and -3.3, snapped to whole numbers on each axis.
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(3.f, -3.f));
    EXPECT_TRUE(rt.Tweens().IsTweening(&rect));
}

TEST_F(FancyFixture, CustomWaitHoldsRoutinesUntilFinishedAndCanBeReused) {
    campfire::CustomWait wait;
    EXPECT_TRUE(wait.KeepWaiting());
    rt.Routines().Start([&]() -> engine::Routine {
        auto first = wait.Until();
        co_await first;
        log.push_back("first");
        // Arms the wait again; without it the second Until would find the wait already finished
        // and pass straight through.
        wait.Restore();
        auto second = wait.Until();
        co_await second;
        log.push_back("second");
    });
    Run(0.1f);
    EXPECT_TRUE(log.empty());
    wait.SetFinish();
    Run(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // The routine itself called Restore after logging "first", so the finish set above is already
    // cleared.
    EXPECT_FALSE(wait.IsFinished());
    Run(0.1f);
    wait.SetFinish();
    Run(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    campfire::CustomWait done;
    // Finished before anyone waits: the routine must get past the wait within the single frame run
    // below instead of hanging.
    done.SetFinish();
    bool passed = false;
    rt.Routines().Start([&]() -> engine::Routine {
        auto w = done.Until();
        co_await w;
        passed = true;
    });
    Run(0.01f);
    EXPECT_TRUE(passed);
}

}  // namespace
