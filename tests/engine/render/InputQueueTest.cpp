/*
 * Checks the two stages of input handling: a queue that holds mixed events until they are drained,
 * and a tracker that turns pointer events into the list of fingers now down. Both take the same
 * event variant, so the tracker has to ignore the kinds it does not follow.
 */
#include "engine/input/InputQueue.h"

#include <gtest/gtest.h>

#include "engine/input/ActiveTouches.h"

// The input events live beside the renderer's tests because the window backend feeds both.
namespace engine::input {
namespace {

using Phase = PointerEvent::Phase;

TEST(InputQueueTest, DrainsInArrivalOrderAndEmpties) {
    InputQueue queue;
    EXPECT_TRUE(queue.Empty());
    queue.Push(PointerEvent{Phase::Down, 0, 1.f, 2.f});
    queue.Push(KeyEvent{KeyEvent::Key::Back});
    queue.Push(AppEvent{AppEvent::Kind::Pause});
    queue.Push(PinchEvent{1.1f, {3.f, 4.f}});
    EXPECT_FALSE(queue.Empty());

    // Drain hands over the whole batch and leaves the queue empty, so a second call returns
    // nothing.
    const auto events = queue.Drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<PointerEvent>(events[0]).y, 2.f);
    EXPECT_TRUE(std::holds_alternative<KeyEvent>(events[1]));
    EXPECT_EQ(std::get<AppEvent>(events[2]).kind, AppEvent::Kind::Pause);
    EXPECT_FLOAT_EQ(std::get<PinchEvent>(events[3]).scaleDelta, 1.1f);
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(queue.Drain().empty());
}

TEST(ActiveTouchesTest, FollowsFingersInTheOrderTheyWentDown) {
    ActiveTouches touches;
    // Finger 1 goes down before finger 0, so order of arrival and order of id differ. The end
    // state is finger 1 at (11, 12), then finger 0 at (21, 21).
    const InputEvent script[] = {
        PointerEvent{Phase::Down, 1, 10.f, 10.f},
        PointerEvent{Phase::Down, 0, 20.f, 20.f},
        PointerEvent{Phase::Move, 1, 11.f, 12.f},
        PointerEvent{Phase::Move, 7, 99.f, 99.f},  // never went down
        PointerEvent{Phase::Up, 5, 0.f, 0.f},      // never went down
        PointerEvent{Phase::Down, 0, 21.f, 21.f},  // lost its up: moved, not doubled
        KeyEvent{KeyEvent::Key::Back},
    };
    for (const InputEvent& event : script) touches.Apply(event);
    ASSERT_EQ(touches.Count(), 2u);
    EXPECT_EQ(touches.Touches()[0].id, 1);
    EXPECT_EQ(touches.Touches()[0].position, glm::vec2(11.f, 12.f));
    EXPECT_EQ(touches.Touches()[1].position, glm::vec2(21.f, 21.f));

    // The position of an up event does not matter here; the id alone picks the finger to remove.
    touches.Apply(PointerEvent{Phase::Up, 1, 0.f, 0.f});
    ASSERT_EQ(touches.Count(), 1u);
    EXPECT_EQ(touches.Touches()[0].id, 0);  // the remaining finger is now the first touch
    touches.Clear();
    EXPECT_EQ(touches.Count(), 0u);
}

}  // namespace
}  // namespace engine::input
