/*
 * Turns seconds into a tick count and takes magnitudes, saturating at the int64 limits instead of
 * overflowing.
 */
#include "base/format/TimeSpan.h"

#include <cmath>
#include <limits>

namespace campfire {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    const double millis = seconds * 1000.0;
    const double rounded = millis < 0 ? -std::floor(-millis + 0.5) : std::floor(millis + 0.5);
    constexpr double kMaxMillis = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
    // Saturating before the multiplication keeps the product inside int64. An ordinary value
    // passes through: 2.5 ms rounds to 3 and gives 30'000 ticks.
    if (rounded >= kMaxMillis) return {std::numeric_limits<std::int64_t>::max()};
    if (rounded <= -kMaxMillis) return {std::numeric_limits<std::int64_t>::min()};
    return {static_cast<std::int64_t>(rounded) * kTicksPerMillisecond};
}

TimeSpan TimeSpan::Duration() const {
    if (Ticks == std::numeric_limits<std::int64_t>::min()) return {std::numeric_limits<std::int64_t>::max()};
    return {Ticks < 0 ? -Ticks : Ticks};
}

}  // namespace campfire
