/*
 * Checks the icons that float over units: when they count as hidden, how they pop in and out, and
 * how the progress bar's speed-up button and the bubble behave. IconRig lays a widget out by hand
 * and leaves it switched off, so a test can fill further fields before turning it on. Hiding has
 * two layers here: a set of reasons that changes at once, and a canvas that goes off only when the
 * pop-out has ended. Time is stepped by frames, so the tests can look at a widget halfway through
 * a pop.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/units/core/UnitRig.h"
#include "ui/buttons/UIButtonComponent.h"
#include "units/icons/UISpeedUpProcessing.h"
#include "units/icons/UIUnitBubble.h"

namespace campfire::unit_testing {
namespace {

// The hide reasons as plain numbers, since the mask and HideReasons() hold several of them as bits
// of one integer.
constexpr auto kManual = static_cast<std::int32_t>(UIIconHideState::HiddenManually);
constexpr auto kCamera = static_cast<std::int32_t>(UIIconHideState::HiddenByPerspectiveCamera);
const engine::Color kBase{0.2f, 0.8f, 0.2f, 1.f};
const engine::Color kFast{1.f, 0.7f, 0.f, 1.f};

struct IconRig : UnitRig {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* group = nullptr;

    // A widget laid out as its template: a world canvas, its group, the holder and the icon.
    template <class T>
    T& Build() {
        // The root is left off on return. Whoever calls Build switches it on after setting the
        // fields that only its own widget has.
        root = &rt->Scenes().CreateObject("Widget");
        root->SetActive(false);
        auto& icon = root->AddComponent<T>();
        icon._canvasRenderer = &root->AddComponent<engine::Canvas>();
        group = &rt->Scenes().CreateObject("Group", root);
        icon._canvas = &group->AddComponent<engine::CanvasGroup>();
        auto& holder = rt->Scenes().CreateObject("Holder", group);
        icon._uiHolder = &holder.GetTransform();
        icon._icon = &rt->Scenes().CreateObject("Icon", &holder).template AddComponent<engine::Image>();
        return icon;
    }
    // Adds the parts of the speed-up bar beside the icon and returns it running. The button works
    // only after the frame stepped at the end, because its click is bound when the widget starts.
    UISpeedUpProcessing& BuildBar() {
        auto& bar = Build<UISpeedUpProcessing>();
        auto& holder = *bar._icon->Object().Parent();
        auto& fill = rt->Scenes().CreateObject("Fill", &holder);
        bar._progress = &fill.AddComponent<engine::Image>();
        // One image serves both fields, so a colour read through _progressImage is that of the
        // fill.
        bar._progressImage = bar._progress;
        bar._progressTransform = &fill.GetTransform();
        bar._baseColor = kBase;
        bar._speedUpColor = kFast;
        auto& button = rt->Scenes().CreateObject("SpeedUp", &holder);
        bar._speedUpIcon = &button;
        bar._speedUpButton = &button.AddComponent<UIButtonComponent>();
        bar._speedupButtonCollider = &button.AddComponent<engine::Image>();
        auto& visual = rt->Scenes().CreateObject("Visual", &button);
        bar._speedUpTransform = &visual.GetTransform();
        bar._speedUpAnimation = &rt->Scenes().CreateObject("Sparks", &holder);
        bar._tutorialPointer = &rt->Scenes().CreateObject("Pointer", &holder);
        // The pointer has to start hidden, as the tests look for the moment it turns on.
        bar._tutorialPointer->SetActive(false);
        root->SetActive(true);
        Frames();  // started: the button is bound
        return bar;
    }
    // Rounds to whole frames at 60 a second: 1.4 s gives 84.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST_F(IconRig, HideReasonsOutsideTheMaskAreIgnoredAndEachReasonHoldsTheWidget) {
    auto& icon = Build<UIIcon>();
    root->SetActive(true);
    EXPECT_TRUE(icon.IsVisible());
    icon.AddHideState(UIIconHideState::HiddenByPerspectiveCamera);  // the mask takes only the manual reason
    EXPECT_FALSE(icon.IsHidden());
    EXPECT_EQ(icon.HideReasons(), 0);

    // Widening the mask lets the camera's reason be recorded from here on. The earlier attempt
    // left nothing behind.
    icon._hideMask = kManual | kCamera;
    icon.Hide();
    icon.AddHideState(UIIconHideState::HiddenByPerspectiveCamera);
    EXPECT_EQ(icon.HideReasons(), kManual | kCamera);
    // Show takes back the manual reason alone, so a widget held by another reason stays hidden.
    icon.Show();
    EXPECT_TRUE(icon.IsHidden());  // the camera still holds it
    EXPECT_EQ(icon.HideReasons(), kCamera);
    // Removal is all or nothing. Just the camera's bit is set, so asking for both bits changes
    // nothing, though one of them would match.
    icon.RemoveHideState(kManual | kCamera);  // not all of these are set: nothing
    EXPECT_TRUE(icon.IsHidden());
    icon.RemoveHideState(UIIconHideState::HiddenByPerspectiveCamera);
    EXPECT_FALSE(icon.IsHidden());
    EXPECT_TRUE(icon.CanvasEnabled());
}

TEST_F(IconRig, AHideShrinksAndSwitchesTheCanvasOffAndAShowPopsItBack) {
    auto& icon = Build<UIIcon>();
    root->SetActive(true);
    icon.Hide();
    EXPECT_TRUE(icon.IsHidden());
    EXPECT_TRUE(icon.CanvasEnabled());  // while the pop-out plays
    // 24 frames outlast the pop-out. The canvas goes off at its end, and the group's scale rests
    // at exactly zero.
    Seconds(0.4f);
    EXPECT_FALSE(icon.CanvasEnabled());
    EXPECT_EQ(group->GetTransform().LocalScale(), glm::vec3(0.f));
    icon.Show();
    EXPECT_TRUE(icon.CanvasEnabled());  // at once
    Seconds(0.6f);
    EXPECT_EQ(group->GetTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_TRUE(group->ActiveSelf());
    // The instant calls are checked without stepping a frame, so they must do all their work
    // before they return.
    icon.HideInstant();
    EXPECT_FALSE(icon.CanvasEnabled());
    icon.ShowInstant();
    EXPECT_TRUE(icon.CanvasEnabled());
    EXPECT_EQ(group->GetTransform().LocalScale(), glm::vec3(1.f));
}

TEST_F(IconRig, ATapSpeedsTheBarUpOnceAndAPressByCodeAgain) {
    auto& bar = BuildBar();
    int clicks = 0;
    auto heardSpeedUpButtonClick = bar.OnSpeedUpButtonClick.Subscribe([&] { ++clicks; });
    // Hiding first makes the Show below a fresh one, which is what brings the button out and sets
    // it bouncing.
    bar.HideInstant();
    bar.Show();
    EXPECT_TRUE(bar._speedUpIcon->ActiveSelf());
    EXPECT_TRUE(bar.IsBouncing());
    EXPECT_EQ(bar._progressImage->color, kBase);
    // Progress above 1 is clamped, so 1.7 reads as 1.
    bar.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(bar.Progress(), 1.f);

    bar._speedUpButton->OnPointerClick();  // the tap, as the button hears it
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(bar._speedUpButton->IsInteractable());
    EXPECT_EQ(bar._progressImage->color, kFast);
    EXPECT_TRUE(bar._speedUpAnimation->ActiveSelf());
    EXPECT_FALSE(bar.IsBouncing());
    EXPECT_FALSE(bar._speedupButtonCollider->raycastTarget);
    // The button is blocked at once but leaves the screen a little later, so its object is checked
    // only after 12 frames.
    Seconds(0.2f);
    EXPECT_FALSE(bar._speedUpIcon->ActiveSelf());
    bar._speedUpButton->OnPointerClick();  // not interactable now
    Frames();
    EXPECT_EQ(clicks, 1);
    // A press by code skips the button's own interactable check, so it counts even though the tap
    // above did not. The click is heard inside the call, with no frame between.
    bar.ClickOnSpeedUpButton();
    EXPECT_EQ(clicks, 2);
    // Three frames land in the middle of the punch, where the scale is away from 1.
    Frames(3);
    EXPECT_NE(bar._progressTransform->LocalScale(), glm::vec3(1.f));  // punched again
    bar.NewLoopRefresh();  // once sped up, loops change nothing
    EXPECT_EQ(bar._progressImage->color, kFast);
    EXPECT_FALSE(bar._speedUpIcon->ActiveSelf());

    // Shown afresh for the next run: the button is back and bounces.
    bar.HideInstant();
    bar.Show();
    EXPECT_TRUE(bar._speedUpIcon->ActiveSelf());
    EXPECT_TRUE(bar.IsBouncing());
    EXPECT_TRUE(bar._speedUpButton->IsInteractable());
    EXPECT_EQ(bar._progressImage->color, kBase);
    EXPECT_FALSE(bar._speedUpAnimation->ActiveSelf());
}

TEST_F(IconRig, TheTutorialPointerWaitsOneAndAHalfSecondsAndNeverShowsAfterAPress) {
    auto& bar = BuildBar();
    bar.ShowTutorialPointer();
    // 1.4 s is just short of the 1.5 s wait and the next 0.2 s goes past it to 1.6 s.
    Seconds(1.4f);
    EXPECT_FALSE(bar._tutorialPointer->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(bar._tutorialPointer->ActiveSelf());
    bar.HideTutorialPointer();
    EXPECT_FALSE(bar._tutorialPointer->ActiveSelf());

    bar.ShowTutorialPointer();
    Seconds(1.f);
    // The press comes 1 s into the wait. At 2 s the pointer would long be out had the press not
    // cancelled it.
    bar.ClickOnSpeedUpButton();
    Seconds(1.f);
    EXPECT_FALSE(bar._tutorialPointer->ActiveSelf());
}

TEST_F(IconRig, TheBubbleShowsTheSleepPictureOrTheMissingResource) {
    auto& bubble = Build<UIUnitBubble>();
    // The sleep picture hangs beside the icon and not under it, so hiding one leaves the other
    // free to show.
    bubble._sleepIcon = &rt->Scenes().CreateObject("Sleep", bubble._icon->Object().Parent()).AddComponent<engine::Image>();
    root->SetActive(true);
    bubble.ShowSleepBubble();
    EXPECT_TRUE(bubble._sleepIcon->Object().ActiveSelf());
    EXPECT_FALSE(bubble._icon->Object().ActiveSelf());
    // The sprite is chosen while the sleep bubble is still up, and showing the missing resource
    // must keep it.
    bubble.SetIcon("IconWood");
    bubble.ShowNoResourceBubble();
    EXPECT_FALSE(bubble._sleepIcon->Object().ActiveSelf());
    EXPECT_TRUE(bubble._icon->Object().ActiveSelf());
    EXPECT_EQ(bubble._icon->sprite, "IconWood");
}

}  // namespace
}  // namespace campfire::unit_testing
