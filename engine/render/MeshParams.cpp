/*
 * Reads named shape values with a fallback for missing ones, and flattens the whole set into one
 * text that can serve as a lookup key.
 */
#include "engine/render/MeshParams.h"

#include <cmath>
#include <cstdio>

namespace engine::render {

float MeshParams::Number(std::string_view name, float fallback) const {
    auto it = numbers.find(name);
    return it != numbers.end() && std::isfinite(it->second) ? it->second : fallback;
}

int MeshParams::Integer(std::string_view name, int fallback) const {
    const float v = Number(name, static_cast<float>(fallback));
    // Keeps the rounded value well inside int: 2.6 gives 3, while 2000000 gives the fallback.
    if (!(v > -1e6f && v < 1e6f)) return fallback;
    return static_cast<int>(std::lround(v));
}

Color MeshParams::ColorOf(std::string_view name, Color fallback) const {
    auto it = colors.find(name);
    return it != colors.end() ? it->second : fallback;
}

const std::vector<float>* MeshParams::List(std::string_view name) const {
    auto it = lists.find(name);
    return it != lists.end() ? &it->second : nullptr;
}

std::string MeshParams::Key() const {
    std::string key;
    char buf[48];
    // The maps iterate in name order, so the order of insertion does not change the key. A radius
    // of 0.5 adds "radius=0.5;", and numbers are written to six significant digits.
    for (const auto& [name, v] : numbers) {
        std::snprintf(buf, sizeof buf, "=%.6g;", static_cast<double>(v));
        key += name + buf;
    }
    for (const auto& [name, c] : colors) {
        std::snprintf(buf, sizeof buf, "=#%08x;", static_cast<unsigned>(c.ToRgba32()));
        key += name + buf;
    }
    for (const auto& [name, list] : lists) {
        key += name + "=[";
        for (float v : list) {
            std::snprintf(buf, sizeof buf, "%.6g,", static_cast<double>(v));
            key += buf;
        }
        key += "];";
    }
    return key;
}

}  // namespace engine::render
