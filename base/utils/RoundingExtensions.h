#pragma once

#include <cmath>

namespace campfire {

// The economy's roundings.
class RoundingExtensions {
public:
    RoundingExtensions() = delete;

    // floor(x + 0.5): halves go up, also below zero (-2.5 gives -2).
    static float RoundToNearest(float value) { return std::floor(value + 0.5f); }
    static double RoundToNearest(double value) { return std::floor(value + 0.5); }

    static float RoundToLowest(float value) { return std::floor(value); }
    static double RoundToLowest(double value) { return std::floor(value); }

    // Nearest integer, exact halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static double RoundToEven(double value) {
        const double below = std::floor(value);
        const double fraction = value - below;
        if (fraction > 0.5) return below + 1.0;
        if (fraction < 0.5) return below;
        return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }

    // value * 100 rounded half to even, then / 100. 1.005 gives 1.0: in double precision
    // 1.005 * 100 lies just below 100.5.
    static double RoundToTwoPlaces(double value) { return RoundToEven(value * 100.0) / 100.0; }
};

}  // namespace campfire
