#pragma once

#include <cstdint>

namespace campfire {

// A signed duration in 100-nanosecond ticks, split into days, hours (0..23), minutes, seconds
// and milliseconds (each carrying the duration's sign), as the time texts need it.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t Ticks = 0;

    // Rounded to the nearest millisecond, halves away from zero. NaN gives zero; values
    // beyond the range saturate at the largest (smallest) duration.
    static TimeSpan FromSeconds(double seconds);

    std::int64_t Days() const { return Ticks / kTicksPerDay; }
    std::int64_t Hours() const { return (Ticks / kTicksPerHour) % 24; }
    std::int64_t Minutes() const { return (Ticks / kTicksPerMinute) % 60; }
    std::int64_t Seconds() const { return (Ticks / kTicksPerSecond) % 60; }
    std::int64_t Milliseconds() const { return (Ticks / kTicksPerMillisecond) % 1000; }
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    // The magnitude (the smallest duration, which has none, saturates).
    TimeSpan Duration() const;

    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

}  // namespace campfire
