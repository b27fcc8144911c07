#include "engine/random/Random.h"

#include <algorithm>

namespace engine {

Random::Random() : _engine(kDefaultSeed) {}

Random::Random(std::uint64_t seed) : _engine(seed) {}

void Random::Seed(std::uint64_t seed) { _engine.seed(seed); }

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, unlike a
    // half-open distribution, so the upper bound is a possible result.
    constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
    const std::uint64_t bits = _engine() >> 40;
    const double unit = static_cast<double>(bits) / static_cast<double>(kSteps);
    const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    return std::clamp(static_cast<float>(value), low, high);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely (no modulo bias).
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw = _engine();
    while (draw >= limit) draw = _engine();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
