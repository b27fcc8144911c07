#pragma once

#include <cstdint>

namespace campfire {

// Curves of the hand-written timed routines (see Ease::Do).
enum class EaseType : std::int32_t {
    instant = 0,
    linear = 1,
    easeIn_x2 = 2,
    easeOut_x2 = 3,
    easeInOut_x2 = 4,
    easeIn_x3 = 5,
    easeOut_x3 = 6,
    easeInOut_x3 = 7,
    easeIn_x4 = 8,
    easeOut_x4 = 9,
    easeInOut_x4 = 10,
    easeIn_x5 = 11,
    easeOut_x5 = 12,
    easeInOut_x5 = 13,
    custom_easeInOverSize = 14,
    custom_easeInOverSize_x15 = 15,
};

}  // namespace campfire
