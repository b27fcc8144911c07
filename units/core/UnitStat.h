#pragma once

namespace campfire {

// A stat's value now and its ceiling.
struct UnitStat {
    float Current = 0.f;
    float Max = 0.f;

    UnitStat() = default;
    explicit UnitStat(float value) : Current(value), Max(value) {}
    UnitStat(float current, float max) : Current(current), Max(max) {}
};

}  // namespace campfire
