#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

Clock::TimePoint Clock::Now() const {
    std::lock_guard lock(_mutex);
    return _frozen ? _frozenAt : std::chrono::system_clock::now() + _offset;
}

double Clock::NowUnixSeconds() const {
    // system_clock counts from the Unix epoch (guaranteed since C++20).
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

void Clock::Advance(Duration by) {
    std::lock_guard lock(_mutex);
    if (_frozen) {
        _frozenAt += by;
    } else {
        _offset += by;
    }
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    // Converting a double outside the tick range is undefined; a century either way is plenty.
    constexpr double kLimit = 100.0 * 365.25 * 24 * 3600;
    seconds = std::clamp(seconds, -kLimit, kLimit);
    Advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds)));
}

namespace {
std::tm LocalTm(Clock::TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(at));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

LocalDate Clock::LocalDateOf(TimePoint at) {
    const std::tm tm = LocalTm(at);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

double Clock::NextLocalMidnightUnixSeconds(TimePoint at) {
    std::tm tm = LocalTm(at);
    // mktime normalises day 32 into the next month and finds the offset in force at that
    // midnight, so a change to or from summer time in between is accounted for.
    tm.tm_mday += 1;
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

void Clock::Freeze(TimePoint at) {
    std::lock_guard lock(_mutex);
    _frozen = true;
    _frozenAt = at;
}

void Clock::Unfreeze() {
    std::lock_guard lock(_mutex);
    if (!_frozen) return;
    _frozen = false;
    _offset = _frozenAt - std::chrono::system_clock::now();
}

bool Clock::IsFrozen() const {
    std::lock_guard lock(_mutex);
    return _frozen;
}

void Clock::Reset() {
    std::lock_guard lock(_mutex);
    _frozen = false;
    _offset = Duration{0};
}

}  // namespace engine
