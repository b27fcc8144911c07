#pragma once

#include <cstdint>

namespace engine::bt {

// What a node answers when ticked; Inactive is a node that is not running.
enum class TaskStatus : std::int32_t {
    Inactive = 0,
    Failure = 1,
    Success = 2,
    Running = 3,
};

}  // namespace engine::bt
