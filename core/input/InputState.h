#pragma once

#include <cstdint>

namespace campfire {

// The touch and pinch machines of the input service.
enum class InputState : std::int32_t { None = 0, Begin = 1, Progress = 2, Ended = 3 };

}  // namespace campfire
