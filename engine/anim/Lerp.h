#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine::anim {

// Interpolation and whole-number snapping of the value types tweens can drive. The blend
// form a(1 - t) + bt gives exactly a at 0 and exactly b at 1.
template <class T>
struct Lerp {
    static T Between(const T& a, const T& b, float t) { return a * (1.f - t) + b * t; }
    static T Snap(const T& v) { return glm::round(v); }
};

template <>
struct Lerp<float> {
    static float Between(float a, float b, float t) { return a * (1.f - t) + b * t; }
    static float Snap(float v) { return std::nearbyint(v); }
};

template <>
struct Lerp<Color> {
    static Color Between(const Color& a, const Color& b, float t) {
        const float u = 1.f - t;
        return {a.r * u + b.r * t, a.g * u + b.g * t, a.b * u + b.b * t, a.a * u + b.a * t};
    }
    static Color Snap(const Color& v) { return v; }
};

}  // namespace engine::anim
