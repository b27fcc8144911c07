/*
 * Plays pointer events against each click strategy of a button and compares the moments at which
 * pre-clicks and clicks arrive with the expected delays. The listeners stamp events with the
 * fixture's clock, and tests move that clock one millisecond a frame, so the tolerances are little
 * more than a frame. The button starts with the single click strategy, which the first tests use
 * without installing it. Several tests end by asking whether the strategy can click again, since
 * an interrupted click must not leave it blocked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogCapture.h"
#include "ui/buttons/ButtonHoldClickStrategy.h"
#include "ui/buttons/ButtonIgnoreClickStrategy.h"
#include "ui/buttons/ButtonInstantClickStrategy.h"
#include "ui/buttons/ButtonSingleClickStrategy.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {
namespace {

// A button on a runtime whose real-time clock moves in milliseconds; every event is stamped.
struct Buttons : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    UIButtonComponent& button = rt.Scenes().CreateObject("Button").AddComponent<UIButtonComponent>();
    std::vector<double> pre, clicks;
    int disabled = 0;

    void SetUp() override {
        // One frame runs before anyone listens, and Now takes that millisecond off again, so each
        // test starts at time 0.
        rt.Tick(1000);
        subs.push_back(button.OnPreClick.Subscribe([this] { pre.push_back(Now()); }));
        subs.push_back(button.OnClicked.Subscribe([this] { clicks.push_back(Now()); }));
        subs.push_back(button.OnClickedDisabled.Subscribe([this] { ++disabled; }));
    }
    double Now() { return rt.Time().UnscaledTime() - 0.001; }
    // Runs the clock to `seconds` after the start, one millisecond a frame.
    void RunTo(double seconds) {
        while (Now() + 1e-9 < seconds) rt.Tick(1000);
    }
    // The order of a real tap: press, release, then the click. All three happen at the same clock
    // time.
    void Tap() {
        button.OnPointerDown();
        button.OnPointerUp();
        button.OnPointerClick();
    }
};

TEST_F(Buttons, SingleClickFiresAtOnceAndAfterTheDelayIgnoringTapsBetween) {
    Tap();
    ASSERT_EQ(pre.size(), 1u);
    EXPECT_DOUBLE_EQ(pre[0], 0.0);
    RunTo(0.06);
    Tap();  // while the click is pending
    RunTo(0.2);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NEAR(clicks[0], 0.125, 0.0015);
    EXPECT_EQ(pre.size(), 1u);

    Tap();  // after it: a new click
    // The tap at 0.2 s clicks at 0.325 s, inside this wait. The one at 0.06 s added nothing.
    RunTo(0.4);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Buttons, MakingTheButtonNonInteractableCancelsThePendingClick) {
    Tap();
    RunTo(0.05);
    button.SetInteractivity(false);
    RunTo(0.3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(button.Strategy()->CanClick());
}

TEST_F(Buttons, ATapOnANonInteractableButtonRaisesTheDisabledClickOnce) {
    button.SetInteractivity(false);
    Tap();
    RunTo(0.3);
    // The tap consists of three pointer calls, but just one of them may raise the event.
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(pre.empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Buttons, InstantAndIgnoreStrategies) {
    button.SetClickStrategy<ButtonInstantClickStrategy>();
    Tap();
    // No time passes between these taps, so both count only if the first leaves nothing pending.
    Tap();
    EXPECT_EQ(pre.size(), 2u);
    EXPECT_EQ(clicks.size(), 2u);

    button.SetClickStrategy<ButtonIgnoreClickStrategy>();
    Tap();
    RunTo(0.3);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(button.Strategy()->CanClick());
}

TEST_F(Buttons, HoldRepeatsFasterAndFasterAndAShortTapClicksOnRelease) {
    button.SetClickStrategy<ButtonHoldClickStrategy>();
    // A short tap: one pre-click on press, one click on release.
    button.OnPointerDown();
    RunTo(0.05);
    button.OnPointerUp();
    button.OnPointerClick();
    EXPECT_EQ(pre.size(), 1u);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NEAR(clicks[0], 0.05, 0.0015);
    RunTo(0.2);
    EXPECT_EQ(clicks.size(), 1u);

    // A hold of 0.3 s: clicks at 0.125 and 0.2375, none on release.
    pre.clear();
    clicks.clear();
    const double start = Now();
    button.OnPointerDown();
    RunTo(start + 0.3);
    button.OnPointerUp();
    RunTo(start + 0.6);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_NEAR(clicks[0] - start, 0.125, 0.0015);
    // The second wait is 0.9 of the first: 0.125 + 0.1125 = 0.2375. A third click would come at
    // about 0.339, after the release at 0.3. The tolerance is wider as two waits can each end up
    // to a frame late.
    EXPECT_NEAR(clicks[1] - start, 0.2375, 0.0025);
    EXPECT_EQ(pre.size(), 3u);  // at the press and at each click, for the next one
}

TEST_F(Buttons, HoldIntervalsShrinkToTheFloor) {
    button.SetClickStrategy<ButtonHoldClickStrategy>();
    button.OnPointerDown();
    RunTo(2.0);
    button.OnPointerUp();
    ASSERT_GT(clicks.size(), 10u);
    double interval = 0.125;
    for (std::size_t i = 1; i < clicks.size(); ++i) {
        // Each wait is 0.9 of the one before until the floor of 0.067: 0.1125, 0.10125, 0.0911,
        // 0.0820, 0.0738, and the sixth repeat would be 0.0664, so it is held at 0.067.
        interval = std::max(0.067, interval * 0.9);
        EXPECT_NEAR(clicks[i] - clicks[i - 1], interval, 0.0015) << "repeat " << i;
    }
}

TEST_F(Buttons, DisablingInTheMiddleOfAHoldStopsTheRepeats) {
    button.SetClickStrategy<ButtonHoldClickStrategy>();
    button.OnPointerDown();
    RunTo(0.2);
    // One click has come at 0.125 and the next is due at 0.2375. The button gets no release here,
    // so disabling it must itself end the hold and make it ready again.
    button.Object().SetActive(false);
    RunTo(1.0);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(button.Strategy()->CanClick());
    EXPECT_EQ(button.State(), CustomButtonState::Bttn_Ready);
}

TEST_F(Buttons, InstallingTheSameStrategyAgainChangesNothingAndUnknownNamesFallBack) {
    int updates = 0;
    auto heardStrategyUpdate = button.OnStrategyUpdate.Subscribe([&] { ++updates; });
    // This strategy is already installed by default, so no update may be announced.
    button.SetClickStrategy<ButtonSingleClickStrategy>();
    EXPECT_EQ(updates, 0);
    button.SetClickStrategy<ButtonHoldClickStrategy>();
    EXPECT_EQ(updates, 1);

    testsupport::LogCapture log;
    button.SetClickStrategyByName("ButtonTripleClickStrategy");
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "ButtonTripleClickStrategy"), 1);
    // The hold strategy was in place before, so the unknown name really switches back to the
    // single click rather than keeping what was there.
    EXPECT_NE(dynamic_cast<ButtonSingleClickStrategy*>(button.Strategy()), nullptr);
}

}  // namespace
}  // namespace campfire
