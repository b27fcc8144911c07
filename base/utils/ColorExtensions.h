/*
 * Each helper takes the colour by value and returns a new one, leaving the caller's unchanged.
 */
#pragma once

#include "engine/math/Color.h"

namespace campfire {

// Copies of a colour with one thing changed.
class ColorExtensions {
public:
    ColorExtensions() = delete;

    static constexpr engine::Color exAlpha(engine::Color col, float a) { return {col.r, col.g, col.b, a}; }
    static constexpr engine::Color exRed(engine::Color col, float r) { return {r, col.g, col.b, col.a}; }
    static constexpr engine::Color exGreen(engine::Color col, float g) { return {col.r, g, col.b, col.a}; }
    static constexpr engine::Color exBlue(engine::Color col, float b) { return {col.r, col.g, b, col.a}; }
    // Scales the colour channels only: (1, 0.4, 0.2, 0.8) times 0.5 gives (0.5, 0.2, 0.1, 0.8). No
    // clamping is done here.
    static constexpr engine::Color exMulNoAlpha(engine::Color col, float val) {
        return {col.r * val, col.g * val, col.b * val, col.a};
    }
};

}  // namespace campfire
