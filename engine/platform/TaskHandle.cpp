/*
 * Shares one task's outcome among all copies of a handle: Create allocates the state, Finish fills
 * it once and releases `done`, and readers acquire `done` before they touch the plain fields, so
 * no lock is needed.
 */
#include "engine/platform/TaskHandle.h"

#include <atomic>
#include <utility>

namespace engine::platform {

struct TaskHandle::State {
    std::atomic<bool> done{false};
    // Written before `done` is released, read only after it is acquired.
    bool failed = false;
    std::string error;
};

TaskHandle TaskHandle::Create() {
    TaskHandle handle;
    handle._state = std::make_shared<State>();
    return handle;
}

void TaskHandle::Finish(bool failed, std::string error) const {
    _state->failed = failed;
    _state->error = std::move(error);
    // Must follow both assignments: a reader that sees true may read `failed` and `error` at once.
    _state->done.store(true, std::memory_order_release);
    _state->done.notify_all();
}

bool TaskHandle::IsDone() const { return !_state || _state->done.load(std::memory_order_acquire); }

bool TaskHandle::Failed() const { return IsDone() && _state && _state->failed; }

std::string TaskHandle::Error() const { return IsDone() && _state ? _state->error : std::string(); }

void TaskHandle::Wait() const {
    if (!_state) return;
    while (!_state->done.load(std::memory_order_acquire)) _state->done.wait(false, std::memory_order_acquire);
}

}  // namespace engine::platform
