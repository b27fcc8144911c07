#pragma once

#include <chrono>
#include <mutex>

#include "engine/time/LocalDate.h"

namespace engine {

// The wall clock the game asks for "now" (offline progress, timers that span sessions). Tests
// hold one and move it forward to simulate time away; it can also be frozen at a fixed moment.
// Thread-safe.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // System time plus every Advance so far, or the frozen moment (plus Advance since freezing).
    TimePoint Now() const;
    double NowUnixSeconds() const;

    // Moves the clock by `by` (negative values move it back). Works frozen or running.
    void Advance(Duration by);
    void Advance(double seconds);
    template <typename Rep, typename Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        Advance(std::chrono::duration_cast<Duration>(by));
    }

    // Calendar days follow the local time zone (TZ), not UTC.
    LocalDate LocalToday() const { return LocalDateOf(Now()); }
    // The start of the next local day after now, in Unix seconds.
    double NextLocalMidnightUnixSeconds() const { return NextLocalMidnightUnixSeconds(Now()); }
    static LocalDate LocalDateOf(TimePoint at);
    static double NextLocalMidnightUnixSeconds(TimePoint at);

    void Freeze(TimePoint at);
    // Runs on from the frozen reading, so time does not jump on unfreezing.
    void Unfreeze();
    bool IsFrozen() const;

    // Back to plain system time: no offset, not frozen.
    void Reset();

private:
    mutable std::mutex _mutex;
    Duration _offset{0};
    bool _frozen = false;
    TimePoint _frozenAt{};
};

}  // namespace engine
