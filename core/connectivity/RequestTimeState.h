#pragma once

#include "engine/time/Clock.h"

namespace campfire {

// One server-time answer: the device's time when it came and the time the server gave, the
// minimum time point when none could be read.
struct RequestTimeState {
    engine::Clock::TimePoint LocalTime = engine::Clock::TimePoint::min();
    engine::Clock::TimePoint ServerTime = engine::Clock::TimePoint::min();
};

}  // namespace campfire
