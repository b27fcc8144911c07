/*
 * Checks how checkers, hiders, their animations and the sliding button row answer to tutorials,
 * signals and input blocks, on a bare engine runtime without the game. The fixture binds scripted
 * tutorials and two signals for injection before a test builds its objects. A test then raises an
 * event, lets frames pass with Seconds and reads the result. Checkers say whether an element may
 * show, the hider shows it only when all the checkers it collected agree, and its animator carries
 * out the change over a few frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/hiders/HideHUDCanvas.h"
#include "core/tutorial/ITutorialProgress.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/hiders/UIButtonsHider.h"
#include "ui/hiders/UIHideActiveTutorialChecker.h"
#include "ui/hiders/UIHideCompletedTutorialChecker.h"
#include "ui/hiders/UIHideNavigationBarChecker.h"
#include "ui/hiders/UIHider.h"
#include "ui/hiders/UIHiderFadeAnimation.h"
#include "ui/hiders/UIHiderRollAnimation.h"
#include "ui/hiders/UIHiderScaleAnimation.h"
#include "ui/navigation/ShowNavigationBarSignal.h"

namespace campfire {
namespace {

// Tutorials driven by the test: which one runs, which comes next, which are done.
class ScriptedTutorials : public ITutorialProgress {
public:
    // Plain public fields, so a test can also change the state without raising an event.
    eTutorials running = eTutorials::Undefined;
    eTutorials next = eTutorials::Undefined;
    std::set<eTutorials> done;

    bool IsTutorialCompleted(eTutorials t) const override { return done.count(t) != 0; }
    eTutorials CurrentTutorialRunning() const override { return running; }
    eTutorials GetNextTutorialToStart() const override { return next; }

    // The state changes before the event goes out, so a listener that asks for the running
    // tutorial during the call already gets the new one.
    void Begin(eTutorials t) {
        running = t;
        OnTutorialStarted.Raise(t);
    }
    // All three fields are updated before the event, so a listener sees the tutorial as completed,
    // none running and the follower already next. That is how a checker can tell a pause between
    // two tutorials from the end of the chain. Without a second argument nothing comes next.
    void Finish(eTutorials t, eTutorials following = eTutorials::Undefined) {
        done.insert(t);
        running = eTutorials::Undefined;
        next = following;
        OnTutorialCompleted.Raise(t);
    }
};

struct Hiders : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    ScriptedTutorials tutorials;
    ShowNavigationBarSignal showBar;
    ShowHUDItemsSignal showItems;

    void SetUp() override {
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1});
        // The fixture's own objects are bound, so what a test raises on them reaches the
        // components under test.
        rt->Injection().BindValue<ITutorialProgress>(tutorials);
        rt->Injection().BindValue<ShowNavigationBarSignal>(showBar);
        rt->Injection().BindValue<ShowHUDItemsSignal>(showItems);
    }
    // Members are destroyed in reverse order, so the signals and tutorials go before the runtime.
    // Emptying the scenes here destroys the components while everything they listen to still
    // exists.
    void TearDown() override { rt->Scenes().DestroyAll(); }
    void Seconds(double s) {
        // Runs whole frames of 16667 microseconds, rounded to the nearest count: 0.2 s gives 12.5,
        // cut to 12 frames, which is 0.200004 s. Without the 0.5 a product just below a whole
        // number would lose a frame.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) rt->Tick(16667);
    }
    // A hider that scales its own object, built inactive so its checkers can be added first.
    engine::SceneObject& NewHiderObject() {
        auto& o = rt->Scenes().CreateObject("Hidden");
        o.SetActive(false);
        return o;
    }
    // Expects an object that is still inactive and already has its checkers. The animator is set
    // before activation, and the 0.2 s let the first scaling end, so callers read a settled state.
    UIHider& Finish(engine::SceneObject& o) {
        auto& hider = o.AddComponent<UIHider>();
        hider._animator = &o.AddComponent<UIHiderScaleAnimation>();
        o.SetActive(true);
        Seconds(0.2);
        return hider;
    }
    float Scale(engine::SceneObject& o) { return o.GetTransform().LocalScale().x; }
};

// Hidden while either checker says no; a blacklisted tutorial completing while another one is
// next keeps it hidden (no flicker); the checker of an inactive child is not collected.
TEST_F(Hiders, HiddenWhileAnyCheckerSaysNoAndNoFlickerBetweenTutorials) {
    auto& o = NewHiderObject();
    auto& active = o.AddComponent<UIHideActiveTutorialChecker>();
    active._tutorialBlacklist = {eTutorials::T1_SurvivorsAssignment, eTutorials::T2_ResourceSales};
    auto& child = rt->Scenes().CreateObject("Child", &o);
    child.AddComponent<UIHideNavigationBarChecker>();
    auto& sleeping = rt->Scenes().CreateObject("Sleeping", &o);
    sleeping.SetActive(false);
    sleeping.AddComponent<UIHideCompletedTutorialChecker>()._tutorialBlacklist = {eTutorials::T5_NightZone};
    UIHider& hider = Finish(o);
    // The two are the object's own tutorial checker and the bar checker of the active child.
    // T5_NightZone is never completed here, so the sleeping child's checker would keep the element
    // hidden for the whole test if it were collected.
    ASSERT_EQ(hider._filters.size(), 2u);
    EXPECT_TRUE(hider.IsShown());
    EXPECT_FLOAT_EQ(Scale(o), 1.f);

    tutorials.Begin(eTutorials::T1_SurvivorsAssignment);
    Seconds(0.2);
    EXPECT_FALSE(hider.IsShown());
    EXPECT_FLOAT_EQ(Scale(o), 0.f);

    // Now both checkers say no, so the end of the tutorials alone cannot bring the element back
    // before the bar returns.
    showBar.Dispatch(false);
    tutorials.Finish(eTutorials::T1_SurvivorsAssignment, eTutorials::T2_ResourceSales);
    // Reads the scale after every single frame, because a short flash would be over by the time a
    // longer wait ended.
    for (int i = 0; i < 12; ++i) {
        Seconds(1.0 / 60.0);
        ASSERT_FLOAT_EQ(Scale(o), 0.f) << "frame " << i;
    }
    tutorials.Begin(eTutorials::T2_ResourceSales);
    // Nothing follows this time, so the tutorial checker gives way and only the bar still holds
    // the element hidden.
    tutorials.Finish(eTutorials::T2_ResourceSales);
    Seconds(0.2);
    EXPECT_FALSE(hider.IsShown()) << "the bar is still hidden";
    showBar.Dispatch(true);
    Seconds(0.2);
    EXPECT_TRUE(hider.IsShown());
    EXPECT_FLOAT_EQ(Scale(o), 1.f);

    // A tutorial off the blacklist changes nothing.
    tutorials.Begin(eTutorials::T6_FirstFight);
    EXPECT_TRUE(hider.IsShown());
}

TEST_F(Hiders, TheActiveTutorialCheckerStaysHiddenAfterACompleteNotShowTutorial) {
    auto& o = NewHiderObject();
    auto& checker = o.AddComponent<UIHideActiveTutorialChecker>();
    checker._tutorialBlacklist = {eTutorials::T3_CraftUpgrades, eTutorials::T4_SecondSurvivorAssignment};
    checker._tutorialCompleteNotShowList = {eTutorials::T3_CraftUpgrades};
    UIHider& hider = Finish(o);
    tutorials.Begin(eTutorials::T3_CraftUpgrades);
    // T3_CraftUpgrades is on both lists and nothing follows it. The blacklist alone would show the
    // element again here; the second list keeps it hidden.
    tutorials.Finish(eTutorials::T3_CraftUpgrades);
    EXPECT_FALSE(hider.IsShown());
    // A later blacklisted tutorial completing under the normal rules brings it back.
    tutorials.Begin(eTutorials::T4_SecondSurvivorAssignment);
    tutorials.Finish(eTutorials::T4_SecondSurvivorAssignment);
    EXPECT_TRUE(hider.IsShown());
    // Set up again while a blacklisted tutorial runs, it starts hidden.
    tutorials.running = eTutorials::T3_CraftUpgrades;
    // The running tutorial was set without an event, so Setup itself has to look it up. The
    // callback is empty because the test reads CanShow directly.
    checker.Setup([] {});
    EXPECT_FALSE(checker.CanShow);
    checker.Dispose();
}

TEST_F(Hiders, TheCompletedTutorialCheckerWaitsForItsWholeList) {
    auto& emptyList = NewHiderObject();
    emptyList.AddComponent<UIHideCompletedTutorialChecker>();
    // An empty list has nothing to wait for, so the element shows from the start.
    EXPECT_TRUE(Finish(emptyList).IsShown());

    auto& o = NewHiderObject();
    o.AddComponent<UIHideCompletedTutorialChecker>()._tutorialBlacklist = {eTutorials::T1_SurvivorsAssignment,
                                                                            eTutorials::T2_ResourceSales};
    UIHider& hider = Finish(o);
    EXPECT_FALSE(hider.IsShown());
    // Finished without Begin: this checker depends on which tutorials are done, not on which one
    // runs. One of two is not enough.
    tutorials.Finish(eTutorials::T1_SurvivorsAssignment);
    EXPECT_FALSE(hider.IsShown());
    tutorials.Finish(eTutorials::T2_ResourceSales);
    EXPECT_TRUE(hider.IsShown());
}

// Fade: touches follow at once, alpha over 0.1 s. Roll: one own width to the right. Scale: 0.
TEST_F(Hiders, TheAnimationsHideAndShowInATenthOfASecond) {
    auto& faded = rt->Scenes().CreateObject("Faded");
    auto& group = faded.AddComponent<engine::CanvasGroup>();
    auto& fade = faded.AddComponent<UIHiderFadeAnimation>();
    fade._canvasGroup = &group;
    auto& rolled = rt->Scenes().CreateObject("Rolled");
    auto& rect = rolled.AddComponent<engine::RectTransform>();
    // With both anchors on one point the size delta is the whole size, so the rect is 120 wide and
    // a roll by one width ends at exactly x = 120.
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.sizeDelta = glm::vec2(120.f, 40.f);
    auto& roll = rolled.AddComponent<UIHiderRollAnimation>();
    roll._target = &rect;
    // Three frames let the components start before they are told to hide.
    Seconds(0.05);

    fade.Hide();
    roll.Hide();
    EXPECT_FALSE(group.blocksRaycasts);
    // Three frames are about half of the 0.1 s fade, so alpha is caught on its way. The six frames
    // after the checks take it past the end.
    Seconds(0.05);
    EXPECT_GT(group.alpha, 0.f);
    EXPECT_LT(group.alpha, 1.f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 120.f);
    fade.Show();
    roll.Show();
    EXPECT_TRUE(group.blocksRaycasts);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0.f);
}

// HUD canvases hide while a tutorial runs, except for the listed ones, and on request.
TEST_F(Hiders, HudCanvasesHideForTutorialsButTheExceptionsAndOnRequest) {
    auto& o = rt->Scenes().CreateObject("HUD");
    auto& group = o.AddComponent<engine::CanvasGroup>();
    o.SetActive(false);
    auto& hud = o.AddComponent<HideHUDCanvas>();
    // Canvases and exceptions are filled in while the object is inactive, so they are complete
    // when it is enabled.
    hud._hudCanvases = {&group};
    hud.tutorialExceptions = {eTutorials::T2_ResourceSales};
    o.SetActive(true);
    Seconds(0.05);

    tutorials.Begin(eTutorials::T2_ResourceSales);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    tutorials.Finish(eTutorials::T2_ResourceSales);
    tutorials.Begin(eTutorials::T1_SurvivorsAssignment);
    // No frame has run since Begin: the canvases switch at once instead of fading.
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    tutorials.Finish(eTutorials::T1_SurvivorsAssignment);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    EXPECT_TRUE(group.interactable);

    showItems.Dispatch(false);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    // Disabled, it stops listening.
    o.SetActive(false);
    // A listener would set alpha back to 1 here, so the 0 that remains shows that disabling ended
    // the subscription.
    showItems.Dispatch(true);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
}

// While input is blocked the row slides down by its own height over half a second, and back.
TEST_F(Hiders, ButtonsSlideAwayWhileInputIsBlocked) {
    auto& blockerObject = rt->Scenes().CreateObject("Blocker");
    auto& blocker = blockerObject.AddComponent<UiOverlayInputBlockerController>();
    // Bound before the row's component is added, so the blocker is there when that component gets
    // its dependencies.
    rt->Injection().BindValue<UiOverlayInputBlockerController>(blocker);
    auto& o = rt->Scenes().CreateObject("SideButtons");
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.sizeDelta = glm::vec2(90.f, 70.f);
    o.AddComponent<UIButtonsHider>();
    Seconds(0.05);

    blocker.Block();
    // 15 frames, about half of the slide, so the row must be between its two ends. Positive y
    // points down here, and 70 is the row's height.
    Seconds(0.25);
    EXPECT_GT(rect.anchoredPosition.y, 0.f);
    EXPECT_LT(rect.anchoredPosition.y, 70.f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 70.f);
    blocker.Unblock();
    Seconds(0.55);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.f);
}

// The game paused as the block lifts (a tutorial's next step) still brings the row back.
TEST_F(Hiders, ButtonsComeBackWhenTheGameIsPausedAsTheBlockLifts) {
    auto& blockerObject = rt->Scenes().CreateObject("Blocker");
    auto& blocker = blockerObject.AddComponent<UiOverlayInputBlockerController>();
    rt->Injection().BindValue<UiOverlayInputBlockerController>(blocker);
    auto& o = rt->Scenes().CreateObject("NavigationBar");
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.sizeDelta = glm::vec2(540.f, 112.f);
    o.AddComponent<UIButtonsHider>();
    Seconds(0.05);

    blocker.Block();
    Seconds(0.6);
    ASSERT_FLOAT_EQ(rect.anchoredPosition.y, 112.f);
    blocker.Unblock();
    // Set before any frame has run since Unblock, so the whole way back happens at time scale 0.
    // The frames still tick, but a slide driven by scaled time would stay at 112.
    rt->Time().SetTimeScale(0.f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.f);
}

// It listens from its creation: a block raised before its first frame still moves it.
TEST_F(Hiders, ButtonsHearABlockRaisedBeforeTheirFirstFrame) {
    auto& blockerObject = rt->Scenes().CreateObject("Blocker");
    auto& blocker = blockerObject.AddComponent<UiOverlayInputBlockerController>();
    rt->Injection().BindValue<UiOverlayInputBlockerController>(blocker);
    auto& o = rt->Scenes().CreateObject("SideButtons");
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.sizeDelta = glm::vec2(90.f, 70.f);
    o.AddComponent<UIButtonsHider>();
    // No frame runs between adding the component and this block, unlike in the tests above. A
    // component that began listening only in its first frame would miss the event and stay at 0.
    blocker.Block();
    // Leaves room for the first frame on top of the half second of sliding.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 70.f);
}

}  // namespace
}  // namespace campfire
