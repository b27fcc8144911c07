/*
 * Wraps a callback in a coroutine that waits once and then calls it, and starts that coroutine on
 * the given component. The callback travels by value, so the coroutine keeps its own copy across
 * the wait.
 */
#include "base/utils/SceneObjectExtensions.h"

#include "base/utils/YieldsUtil.h"

namespace campfire {

namespace {
engine::Routine NextFrameThen(std::function<void()> action) {
    co_await engine::NextFrame{};
    // An empty function would throw when called, so it is skipped.
    if (action) action();
}

engine::Routine DelayedThen(float time, std::function<void()> action) {
    co_await YieldsUtil::Wait(time);
    if (action) action();
}
}  // namespace

engine::RoutineHandle SceneObjectExtensions::exRunNextFrame(engine::Component& component, std::function<void()> action) {
    return component.StartRoutine(NextFrameThen(std::move(action)));
}

engine::RoutineHandle SceneObjectExtensions::exRunDelayed(engine::Component& component, float time,
                                                          std::function<void()> action) {
    return component.StartRoutine(DelayedThen(time, std::move(action)));
}

}  // namespace campfire
