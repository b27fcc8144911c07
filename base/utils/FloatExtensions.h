#pragma once

#include <cmath>
#include <limits>

namespace campfire {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    // 0, 1 or -1. With checkEpsilon, magnitudes below the smallest positive float count as 0.
    static int exSign(float val, bool checkEpsilon) {
        if (checkEpsilon && std::fabs(val) < std::numeric_limits<float>::denorm_min()) return 0;
        return Sign(val);
    }

    // 0, 1 or -1, with magnitudes below roundZero counting as 0.
    static int exSign(float val, float roundZero) {
        if (std::fabs(val) < roundZero) return 0;
        return Sign(val);
    }

    static float exAbs(float val) { return std::fabs(val); }

private:
    // NaN has no sign and counts as 0.
    static int Sign(float val) { return val > 0.f ? 1 : (val < 0.f ? -1 : 0); }
};

}  // namespace campfire
