#include "engine/routines/Routine.h"

#include "engine/anim/Tween.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

using P = Routine::promise_type;

P::Awaiter P::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    return {};
}

P::Awaiter P::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

P::Awaiter P::await_transform(const WaitSeconds& w) {
    wait = WaitKind::Seconds;
    seconds = w.seconds;
    targetResolved = false;
    return {};
}

P::Awaiter P::await_transform(const WaitRealtime& w) {
    wait = WaitKind::Realtime;
    seconds = w.seconds;
    targetResolved = false;
    return {};
}

P::Awaiter P::await_transform(const WaitUntil& w) {
    // Copied, not moved: the awaited object stays intact in the coroutine frame.
    wait = WaitKind::Until;
    until = w.predicate;
    return {};
}

P::Awaiter P::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    if (!op || op->IsDone()) return {true};
    wait = WaitKind::Until;
    until = [op] { return op->IsDone(); };
    return {};
}

P::Awaiter P::await_transform(const anim::Tween& tween) {
    if (!tween.IsActive()) return {true};
    wait = WaitKind::Until;
    until = [t = tween] { return !t.IsActive(); };
    return {};
}

P::Awaiter P::await_transform(Routine&& childRoutine) {
    if (childRoutine.Done()) {
        // A child that finished inside its first step: nothing to wait for. Rethrow its error here.
        if (childRoutine._handle && childRoutine._handle.promise().error) {
            auto e = childRoutine._handle.promise().error;
            std::rethrow_exception(e);
        }
        return {true};
    }
    wait = WaitKind::Child;
    child = childRoutine.Release();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Routine dropped(Handle{});
        dropped._handle = std::exchange(_handle, std::exchange(other._handle, {}));
    }
    return *this;
}

Routine::~Routine() {
    // Destroys the whole chain of children this routine was waiting on.
    Handle h = _handle;
    while (h) {
        Handle next = h.promise().child;
        h.destroy();
        h = next;
    }
}

}  // namespace engine
