#include "engine/time/FrameClock.h"

#include <cmath>

namespace engine {

void FrameClock::Advance(std::int64_t unscaledMicros) {
    if (unscaledMicros < 0) unscaledMicros = 0;
    ++_frameCount;
    _unscaledMicros += unscaledMicros;
    _unscaledDelta = static_cast<float>(unscaledMicros) * 1e-6f;

    // Scale in fixed point and carry the remainder, so a scale of 0.5 over odd deltas loses nothing.
    const auto scaleFixed = static_cast<std::int64_t>(std::llround(static_cast<double>(_timeScale) * 1024.0));
    const std::int64_t scaledFixed = unscaledMicros * scaleFixed + _scaledRemainder;
    const std::int64_t scaled = scaledFixed / 1024;
    _scaledRemainder = scaledFixed % 1024;
    _scaledMicros += scaled;
    _delta = static_cast<float>(scaled) * 1e-6f;
}

}  // namespace engine
