#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class RoutineScheduler;
namespace anim {
class Tween;
}

// What a routine waits for between two steps.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds = 0.f;  // game (scaled) time
};
struct WaitRealtime {
    float seconds = 0.f;  // unscaled time
};
struct WaitUntil {
    std::function<bool()> predicate;
};

// A timed routine: a coroutine whose first step runs at once, inside the call that creates it,
// and whose later steps the scheduler resumes frame by frame.
//   Routine Blink() { co_await WaitSeconds{0.5f}; ...; co_await NextFrame{}; }
// Await WaitUntil (or anything with a non-trivial destructor) as a named local, not a temporary:
// GCC 12 destroys such a temporary twice.
// Lambdas that are coroutines must not rely on their captures after the first suspension;
// hand them to Component::StartRoutine / RoutineScheduler::Start as callables, which keeps
// the closure alive for the routine's whole life.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.f;
        std::int64_t targetMicros = 0;
        bool targetResolved = false;
        std::int64_t suspendFrame = 0;
        bool suspendedAtEndOfFrame = false;
        std::function<bool()> until;
        Handle child{};
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(const WaitSeconds& w);
        Awaiter await_transform(const WaitRealtime& w);
        Awaiter await_transform(const WaitUntil& w);
        Awaiter await_transform(const std::shared_ptr<AsyncOperation>& op);
        // Until the tween completes or is killed (a named handle: `co_await tween;`).
        Awaiter await_transform(const anim::Tween& tween);
        Awaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Wraps a callable returning a Routine so that the callable (and its captures) lives as long
    // as the routine it starts.
    template <class F>
    static Routine From(F f) {
        co_await f();
    }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle Release() { return std::exchange(_handle, {}); }

    Handle _handle{};
    friend class RoutineScheduler;
};

// Identifies a started routine; a cleared handle is ignored by Stop.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
