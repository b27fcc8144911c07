#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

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
