/*
 * Wraps a wait and a callback in a small coroutine and starts it on this component. The Run
 * variants return a bare handle that leaves stopping to the caller; the others pass that handle to
 * Hold, which ties the routine to a subscription.
 */
#include "core/services/CoroutineProviderService.h"

#include "ui/utils/YieldsUtil.h"

namespace campfire {

using engine::Routine;

engine::RoutineHandle CoroutineProviderService::Run(Routine routine) { return StartRoutine(std::move(routine)); }

void CoroutineProviderService::Stop(engine::RoutineHandle& handle) { StopRoutine(handle); }

namespace {
// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle by then.
Routine AfterTimeRoutine(float delay, std::function<void()> func) {
    co_await YieldsUtil::Wait(delay);
    if (func) func();
}

Routine AfterFramesRoutine(int frames, std::function<void()> func) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (func) func();
}

Routine NextFrameRoutine(std::function<void()> func) {
    // Unlike a wait of one frame in AfterFramesRoutine, this lets the current frame end before it
    // waits for the next.
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    if (func) func();
}
}  // namespace

engine::RoutineHandle CoroutineProviderService::RunAfterTime(float delay, std::function<void()> func) {
    return Run(AfterTimeRoutine(delay, std::move(func)));
}

engine::RoutineHandle CoroutineProviderService::RuntAfterFrames(int frames, std::function<void()> func) {
    return Run(AfterFramesRoutine(frames, std::move(func)));
}

engine::RoutineHandle CoroutineProviderService::RunNextFrame(std::function<void()> func) {
    return Run(NextFrameRoutine(std::move(func)));
}

engine::Subscription CoroutineProviderService::Hold(engine::RoutineHandle handle) {
    // With no routine to stop, the caller gets an empty subscription.
    if (!handle) return {};
    return {std::weak_ptr<void>(_self),
            [](void* service, std::uint64_t id) {
                // Only the id was stored, so the handle is rebuilt from it. Stop clears this local
                // copy, not handles kept elsewhere.
                engine::RoutineHandle h{id};
                static_cast<CoroutineProviderService*>(service)->Stop(h);
            },
            handle.id};
}

engine::Subscription CoroutineProviderService::AfterTime(float delay, std::function<void()> func) {
    return Hold(RunAfterTime(delay, std::move(func)));
}

engine::Subscription CoroutineProviderService::AfterFrames(int frames, std::function<void()> func) {
    return Hold(RuntAfterFrames(frames, std::move(func)));
}

engine::Subscription CoroutineProviderService::NextFrame(std::function<void()> func) {
    return Hold(RunNextFrame(std::move(func)));
}

}  // namespace campfire
