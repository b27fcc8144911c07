/*
 * Lets a pair of floats stand in formulas like a plain number. With the stat on the left,
 * arithmetic yields a new stat with the same Max; with a number or a glm vector on the left it
 * yields a plain float or vector. No operator changes its operands, so a result takes effect only
 * once it is assigned, while SetCurrent changes a stat in place.
 */
#pragma once

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

namespace campfire {

// A stat's value now and its ceiling. Arithmetic with a number moves `Current` within 0 ... Max;
// a number on the left works with `Current` alone; comparisons compare `Current`.
struct UnitStat {
    float Current = 0.f;
    float Max = 0.f;

    UnitStat() = default;
    explicit UnitStat(float value) : Current(value), Max(value) {}
    UnitStat(float current, float max) : Current(current), Max(max) {}

    // The inner max keeps the upper bound at 0 or more, since std::clamp needs low <= high: with
    // Max -5 the range is 0 ... 0.
    void SetCurrent(float value) { Current = std::clamp(value, 0.f, std::max(Max, 0.f)); }
    std::string ToString() const;

    // Both parts must match, unlike in a comparison with a number: 5/10 differs from 5/20, yet
    // both equal 5.f.
    friend bool operator==(const UnitStat& a, const UnitStat& b) { return a.Current == b.Current && a.Max == b.Max; }

    // Max carries over: 8/10 + 5 gives 10/10, and 8/10 - 9 gives 0/10.
    friend UnitStat operator+(const UnitStat& s, float x) { return {std::min(s.Current + x, s.Max), s.Max}; }
    friend UnitStat operator-(const UnitStat& s, float x) { return {std::max(s.Current - x, 0.f), s.Max}; }
    friend UnitStat operator*(const UnitStat& s, float x) { return {std::min(s.Current * x, s.Max), s.Max}; }
    friend UnitStat operator/(const UnitStat& s, float x) { return {std::max(s.Current / x, 0.f), s.Max}; }
    friend float operator+(float x, const UnitStat& s) { return x + s.Current; }
    friend float operator-(float x, const UnitStat& s) { return x - s.Current; }
    friend float operator*(float x, const UnitStat& s) { return x * s.Current; }
    friend float operator/(float x, const UnitStat& s) { return x / s.Current; }
    template <int N>
    friend glm::vec<N, float> operator*(const glm::vec<N, float>& v, const UnitStat& s) {
        return v * s.Current;
    }
    template <int N>
    friend glm::vec<N, float> operator/(const glm::vec<N, float>& v, const UnitStat& s) {
        return v / s.Current;
    }

    friend bool operator==(const UnitStat& s, float x) { return s.Current == x; }
    friend bool operator<(const UnitStat& s, float x) { return s.Current < x; }
    friend bool operator>(const UnitStat& s, float x) { return s.Current > x; }
    friend bool operator<=(const UnitStat& s, float x) { return s.Current <= x; }
    friend bool operator>=(const UnitStat& s, float x) { return s.Current >= x; }
    friend bool operator==(float x, const UnitStat& s) { return x == s.Current; }
    friend bool operator<(float x, const UnitStat& s) { return x < s.Current; }
    friend bool operator>(float x, const UnitStat& s) { return x > s.Current; }
    friend bool operator<=(float x, const UnitStat& s) { return x <= s.Current; }
    friend bool operator>=(float x, const UnitStat& s) { return x >= s.Current; }
};

}  // namespace campfire
