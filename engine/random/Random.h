#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's shared random generator. One instance is owned by the runtime and handed to
// whoever draws; tests seed it to make draws repeatable. Not safe for concurrent use.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EED'CAF1'2E15'1A4DULL;

    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    // Uniform on the closed range [min, max]; both ends can come out. Swapped bounds are
    // accepted and mean the same range.
    float Range(float min, float max);

    // Uniform on the half-open range [min, maxExclusive). An empty range gives min.
    int Range(int min, int maxExclusive);

    // A seed taken from the operating system, for a real run.
    static std::uint64_t EntropySeed();

    // For callers that need a standard engine (std::shuffle, distributions).
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
