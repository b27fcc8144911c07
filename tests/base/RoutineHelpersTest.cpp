/*
 * Runs the routine and scene helpers inside a real engine runtime whose time advances only when a
 * test ticks it. The fixture supplies a Host component to own the routines; tests start work on
 * it, step some frames and then count what ran. The last test needs no runtime, as it just
 * compares the addresses of cached wait objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "base/utils/RoutineExtensions.h"
#include "base/utils/SceneObjectExtensions.h"
#include "base/utils/YieldsUtil.h"

namespace campfire {
namespace {

struct Host : engine::Component {};
struct Unique : engine::Component {};

struct RoutineHelpers : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // Declared after rt because members are initialised in order and this one already needs the
    // runtime.
    Host& host = rt.Scenes().CreateObject("Host").AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(16667);
    }
};

TEST_F(RoutineHelpers, DelayedActionsRunOnceAndStopWithTheirComponent) {
    int next = 0, delayed = 0, cancelled = 0;
    SceneObjectExtensions::exRunNextFrame(host, [&] { ++next; });
    SceneObjectExtensions::exRunDelayed(host, 0.1f, [&] { ++delayed; });
    Frames(1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(delayed, 0);
    // The 0.1 delay had not run out after one frame but must have done so after eight.
    Frames(7);
    EXPECT_EQ(delayed, 1);
    Frames(10);
    // The sum stays at 2 after ten more frames, so neither action ran again.
    EXPECT_EQ(next + delayed, 2);

    SceneObjectExtensions::exRunDelayed(host, 0.05f, [&] { ++cancelled; });
    // Disabling the component while the delay is pending drops the action for good.
    host.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(RoutineHelpers, EndStopsOnlyTheRoutineHeldInTheSlot) {
    int ticks = 0;
    auto loop = [&]() -> engine::Routine {
        while (true) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    };
    engine::RoutineHandle slot = host.StartRoutine(loop);
    engine::RoutineHandle other = host.StartRoutine(loop);
    RoutineExtensions::exEnd(other, slot, host);  // not the one in the slot: nothing
    EXPECT_TRUE(slot);
    // The handle matches the slot, so the routine stops and the slot is cleared.
    RoutineExtensions::exEnd(slot, slot, host);
    EXPECT_FALSE(slot);
    Frames(2);
    // Two frames with one live routine give 2 ticks; with both still running it would be 4.
    EXPECT_EQ(ticks, 2);  // only `other` is left
}

TEST_F(RoutineHelpers, TheSecondOfASingletonDestroysItself) {
    auto& first = rt.Scenes().CreateObject("First").AddComponent<Unique>();
    auto& second = rt.Scenes().CreateObject("Second").AddComponent<Unique>();
    // First already exists, so the call returns true and marks the second object as destroyed at
    // once. One frame later First is asked, finds no other and stays.
    EXPECT_TRUE(SceneObjectExtensions::exDestroyIfSingletonExist(second));
    EXPECT_TRUE(second.Object().IsDestroyed());
    Frames(1);
    EXPECT_FALSE(SceneObjectExtensions::exDestroyIfSingletonExist(first));
}

TEST(YieldsUtil, OneWaitObjectPerDuration) {
    // Comparing addresses shows that equal durations share one object, so a caller must not treat
    // it as its own copy.
    EXPECT_EQ(&YieldsUtil::Wait(0.5f), &YieldsUtil::Wait(0.5f));
    EXPECT_NE(&YieldsUtil::Wait(0.5f), &YieldsUtil::Wait(0.25f));
    EXPECT_FLOAT_EQ(YieldsUtil::Wait(0.25f).seconds, 0.25f);
}

}  // namespace
}  // namespace campfire
