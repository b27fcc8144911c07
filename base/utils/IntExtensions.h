#pragma once

#include <limits>

namespace campfire {

class IntExtensions {
public:
    IntExtensions() = delete;

    // The most negative int has no positive counterpart; it saturates instead of overflowing.
    static constexpr int exAbs(int val) {
        if (val == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
        return val < 0 ? -val : val;
    }

    static constexpr int exSign(int val) { return val > 0 ? 1 : (val < 0 ? -1 : 0); }
};

}  // namespace campfire
