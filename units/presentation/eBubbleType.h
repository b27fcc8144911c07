#pragma once

#include <cstdint>

namespace campfire {

// The thought bubbles over a unit.
enum class eBubbleType : std::int32_t {
    Sleeping = 0,
    NoResource = 1,
};

}  // namespace campfire
