#include "core/services/CoroutineProviderService.h"

#include "base/utils/YieldsUtil.h"

namespace campfire {

using engine::Routine;

engine::RoutineHandle CoroutineProviderService::Run(Routine routine) { return StartRoutine(std::move(routine)); }

void CoroutineProviderService::Stop(engine::RoutineHandle& handle) { StopRoutine(handle); }

namespace {
Routine AfterTime(float delay, std::function<void()> func) {
    co_await YieldsUtil::Wait(delay);
    if (func) func();
}

Routine AfterFrames(int frames, std::function<void()> func) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (func) func();
}

Routine NextFrameRoutine(std::function<void()> func) {
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    if (func) func();
}
}  // namespace

engine::RoutineHandle CoroutineProviderService::RunAfterTime(float delay, std::function<void()> func) {
    return Run(AfterTime(delay, std::move(func)));
}

engine::RoutineHandle CoroutineProviderService::RuntAfterFrames(int frames, std::function<void()> func) {
    return Run(AfterFrames(frames, std::move(func)));
}

engine::RoutineHandle CoroutineProviderService::RunNextFrame(std::function<void()> func) {
    return Run(NextFrameRoutine(std::move(func)));
}

}  // namespace campfire
