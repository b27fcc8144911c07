/*
 * Holds a colour as four floats, opaque black by default, and packs it into 32 bits; values
 * outside 0..1 can be stored and are clamped when packed.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    // 0xRRGGBBAA, each channel rounded to the nearest byte.
    constexpr std::uint32_t ToRgba32() const {
        auto byte = [](float v) -> std::uint32_t {
            v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
            // Adding 0.5 makes the truncating cast round: 0.5 gives 127.5 + 0.5 = 128, or 0x80.
            return static_cast<std::uint32_t>(v * 255.f + 0.5f);
        };
        return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
