#pragma once

#include <chrono>

namespace campfire {

// A moment in save records, in UTC with microsecond precision. Written as ISO-8601 round-trip
// text with seven fraction digits: "2024-03-05T10:30:00.1234560Z".
using SaveDateTime = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace campfire
