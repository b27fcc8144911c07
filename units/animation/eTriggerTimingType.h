#pragma once

#include <cstdint>

namespace campfire {

// How a state's timed trigger is placed: seconds into the loop, or a fraction of it.
enum class eTriggerTimingType : std::int32_t {
    Realtime = 0,
    Normalized = 1,
};

}  // namespace campfire
