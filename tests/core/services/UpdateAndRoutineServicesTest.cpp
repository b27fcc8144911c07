#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"

namespace {

using campfire::CoroutineProviderService;
using campfire::GameUpdateProviderService;

struct Services : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    GameUpdateProviderService& updates = rt.Scenes().CreateObject("Updates").AddComponent<GameUpdateProviderService>();
    CoroutineProviderService& coroutines = rt.Scenes().CreateObject("Coroutines").AddComponent<CoroutineProviderService>();
    std::vector<std::string> calls;

    void Frame() { rt.Tick(16667); }
    GameUpdateProviderService::Tick Record(std::string name) {
        return [this, name](float) { calls.push_back(name); };
    }
};

TEST_F(Services, AFreedSlotIsReusedSoTheNewCallbackRunsInItsPlace) {
    auto a = updates.EveryFrame(Record("A"));
    auto b = updates.EveryFrame(Record("B"));
    auto c = updates.EveryFrame(Record("C"));
    b.Reset();
    auto d = updates.EveryFrame(Record("D"));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(updates.SlotCount(), 3u);
}

TEST_F(Services, ACallbackThatUnsubscribesItselfIsNotCalledAgainAndThePassGoesOn) {
    engine::Subscription self;
    self = updates.EveryFrame([&](float) {
        calls.push_back("self");
        self.Reset();
    });
    auto after = updates.EveryFrame(Record("after"));
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

// A subscription is the tick's only handle: assigned over, the old tick stops; let go, it stops;
// held past the service, it ends quietly.
TEST_F(Services, ATickRunsWhileItsSubscriptionIsHeldAndOutlivesTheServiceQuietly) {
    auto x = updates.EveryFrame(Record("X"));
    auto late = updates.EveryLateFrame(Record("late"));
    Frame();
    x = updates.EveryFrame(Record("Y"));
    Frame();
    late.Reset();
    x.Reset();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "late", "Y", "late"}));

    auto held = updates.EveryFrameUnscaled(Record("unscaled"));
    EXPECT_TRUE(held.Active());
    updates.Object().Destroy();
    Frame();
    EXPECT_FALSE(held.Active());
    held.Reset();  // the service is gone: nothing to remove from
}

// The unscaled list leaves out only the service's own TimeScale: the engine's time scale (held
// at 0 while the game is paused) stops both lists.
TEST_F(Services, OnlyTheUpdateListIsScaledByTheServiceAndBothFollowTheEngineTimeScale) {
    float scaled = -1.f, unscaled = -1.f, late = -1.f;
    auto heardScaled = updates.EveryFrame([&](float dt) { scaled = dt; });
    auto heardUnscaled = updates.EveryFrameUnscaled([&](float dt) { unscaled = dt; });
    auto heardLate = updates.EveryLateFrame([&](float dt) { late = dt; });
    updates.TimeScale = 0.5f;
    Frame();
    EXPECT_NEAR(unscaled, 0.016667f, 1e-5);
    EXPECT_NEAR(scaled, 0.016667f * 0.5f, 1e-5);
    EXPECT_NEAR(late, 0.016667f * 0.5f, 1e-5);

    rt.Time().SetTimeScale(0.f);
    Frame();
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.f);
    EXPECT_FLOAT_EQ(late, 0.f);

    rt.Time().SetTimeScale(2.f);
    Frame();
    EXPECT_NEAR(unscaled, 0.033334f, 1e-5);
    EXPECT_NEAR(scaled, 0.016667f, 1e-5);
}

TEST_F(Services, FocusAndPauseRaiseTheirEvents) {
    std::vector<std::string> events;
    auto heardFocus = updates.OnFocus.Subscribe([&](bool f) { events.push_back(f ? "focus" : "blur"); });
    auto heardPause = updates.OnPause.Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    auto heardQuit = updates.OnQuit.Subscribe([&] { events.push_back("quit"); });
    Frame();
    rt.SendFocus(false);
    rt.SendPause(true);
    rt.SendQuit();
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "quit"}));
}

TEST_F(Services, DelayedActionsRunWhenTheySay) {
    int immediate = 0, twoFrames = 0, nextFrame = 0, afterTime = 0;
    coroutines.RuntAfterFrames(0, [&] { ++immediate; });
    EXPECT_EQ(immediate, 1);  // inside the call
    coroutines.RuntAfterFrames(2, [&] { ++twoFrames; });
    coroutines.RunNextFrame([&] { ++nextFrame; });
    coroutines.RunAfterTime(0.1f, [&] { ++afterTime; });
    // Code between two ticks belongs to the coming frame: "next frame" is the one after it.
    Frame();
    EXPECT_EQ(nextFrame, 0);
    EXPECT_EQ(twoFrames, 0);
    Frame();
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(twoFrames, 1);
    rt.Time().SetTimeScale(0.f);  // game time stands still: the timed action waits
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(afterTime, 0);
    rt.Time().SetTimeScale(1.f);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(afterTime, 1);
}

TEST_F(Services, StoppingADelayedActionCancelsIt) {
    int ran = 0;
    auto h = coroutines.RunAfterTime(0.05f, [&] { ++ran; });
    coroutines.Stop(h);
    EXPECT_FALSE(h);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ran, 0);
}

// A held tick runs each frame and stops with its subscription; a delayed action held the same
// way is cancelled when its holder goes first, and runs once when it does not.
TEST_F(Services, HeldTicksAndDelayedActionsEndWithTheirHolder) {
    std::optional<engine::Subscription> tick = updates.EveryFrame(Record("tick"));
    engine::Subscription late = updates.EveryLateFrame(Record("late"));
    Frame();
    tick.reset();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "late", "late"}));

    int ran = 0;
    std::optional<engine::Subscription> soon = coroutines.AfterTime(0.05f, [&] { ++ran; });
    engine::Subscription next = coroutines.NextFrame([&] { ++ran; });
    soon.reset();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ran, 1);
}

// The services may go before the models that hold their subscriptions (scenes go first at
// shut-down): those subscriptions then end without reaching back.
TEST_F(Services, SubscriptionsOutliveTheirServicesHarmlessly) {
    engine::Subscription tick = updates.EveryFrameUnscaled(Record("tick"));
    engine::Subscription later = coroutines.AfterTime(5.f, [] {});
    updates.Object().Destroy();
    coroutines.Object().Destroy();
    Frame();
    EXPECT_FALSE(tick.Active());
    EXPECT_FALSE(later.Active());
    tick.Reset();
    later.Reset();
}

}  // namespace
